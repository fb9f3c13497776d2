#pragma once
// The three buttons under the inventory grid. Destroy is interactable while a slot is selected; Split
// while the selected stack can be split (count at least 2 and a free slot); Use while the selected
// item has a context action. They are re-checked on every selection change and, for Split and Use,
// on every whole change of the inventory. Each press goes through the grid with the selected record.
#include <memory>

#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace Game::UI {

class InventoryUIController;

class InventoryItemButtonsUIController : public Architecture::Core::View::UIController {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;

    Engine::Ref<InventoryUIController> _inventoryUIController;  // scene data: the grid
    Engine::Ref<Engine::Button> _destroyButton;                 // scene data
    Engine::Ref<Engine::Button> _splitButton;                   // scene data
    Engine::Ref<Engine::Button> _useButton;                     // scene data

    std::shared_ptr<Game::Inventory::ItemStorage> Storage() const;

    void ListenDestroyButton(SimpleUISlot* slot);
    void ListenSplitButton(SimpleUISlot* slot);
    void ListenUseButton(SimpleUISlot* slot);
    void ListenSplitButton();
    void ListenUseButton();
    void DeleteButton();
    void SplitButton();
    void UseButton();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::Ref<InventoryUIController> listenedGrid_;
    std::shared_ptr<Game::Inventory::ItemStorage> listenedStorage_;
    Engine::EventToken selection_, changed_;
    Engine::Ref<Engine::Button> listenedButtons_[3];
    Engine::EventToken clicks_[3];
};

ENGINE_TYPE(InventoryItemButtonsUIController, "Game.UI.InventoryItemButtonsUIController")
    .Base<Architecture::Core::View::UIController>();

}  // namespace Game::UI
