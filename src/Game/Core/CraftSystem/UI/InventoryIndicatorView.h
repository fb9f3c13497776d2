#pragma once
// The badge of the inventory button: on every bulk change of the inventory (OnStorageChanged) it shows
// "!" while the inventory has no empty slot and is cleared otherwise; nothing without a badge. Follows
// the inventory while enabled (none to follow without an inventory).
#include <memory>

#include "CommonCode/Portable/UI/Buttons/GameNotificationView.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::Craft {

class InventoryIndicatorView : public Engine::Component {
public:
    // Set in the scene.
    Engine::Ref<Patterns::Portable::UI::Buttons::GameNotificationView> indicator;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void HandleStorageChanged();

private:
    void Follow();

    std::weak_ptr<Game::Inventory::ItemStorage> storage_;
    Engine::EventToken changed_;
};

}  // namespace Game::Craft
