#pragma once
// A quick button of the HUD that opens the inventory on the first food (findFoodOrWater) or drink of
// the inventory: records in slot order (records without a slot first), the first consumable whose
// design row restores food (or water). Nothing happens when there is none.
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

namespace Game::UI {

class OpenInventoryView : public Engine::Component {
public:
    // Scene data.
    Engine::Ref<Engine::Button> _button;
    bool findFoodOrWater = true;  // true: food, false: water

    static Game::Inventory::ItemRecordPtr GetRecord(bool findFoodOrWater);
    void OpenInventory();

    void OnCreate() override;
    void OnDestroyed() override;

private:
    Engine::EventToken click_;
};

}  // namespace Game::UI
