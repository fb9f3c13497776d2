#pragma once
// The item-transfer panel, a side panel of the inventory menu: one slot for a world object that takes
// an inventory item (IGameItemReceiver), a hint, the receiver's description and a fill button. Each
// transfer takes exactly one unit from the inventory.
//
// Open it as: GameUIManager -> PlayerCanvasUIController -> InventoryMenuUIController ->
// ItemTransferUIController, each SetActiveController<T>(true), then Initialize(receiver) on the last.
//
// - Initialize(receiver): binds it (a scene component; anything else is refused with an error);
//   hint "Place {0} here." with {0} = Base::InsertSymbol(DefaultIconName, " "), the description when
//   DescriptionText is set, then SpawnSlot.
// - SpawnSlot(receiver): the shown slot goes back to the pool and one copy of `_slotPrefab` is taken
//   under `_rootTransform`: the receiver's icon dimmed (0.25, 0.25, 0.25, 0.5) without text while it
//   waits (IsReceiverActive), else "1" at full colour; its drop handler is HandleDrop.
// - HandleDrop(drag, slot): a drag without an item record logs "[Item Receiver UI Controller] ->
//   UpdateButtons All" and moves nothing; no bound receiver logs the error "[ItemReceiverUIController]
//   -> No Active Receiver"; else Transfer(record) when the receiver accepts it.
// - MoveTargetItem() (the fill button): the first inventory stack whose name the receiver requires;
//   none: the tip "There is no items to put in.\n" + description (3 s, priority 0) and the error
//   "Record to add not found."; refused: the tip "Cant put in more items" (3 s, priority 0).
// - Transfer(record): one unit discarded from the inventory; only when that unit left it, ItemMoved
//   (inventory, record), then the slot is drawn again. A record of another storage moves nothing.
// - Hidden: the receiver is let go (the slot view stays until the next SpawnSlot).
#include <string>
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DragUIModule.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/UI/IGameItemReceiver.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class SpriteManager;

namespace Game::UI {

class InventoryUIController;

class ItemTransferUIController : public Architecture::Core::View::UIController {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;
    using DragUIModule = Patterns::Portable::UI::UISlot::Modules::uGUI::DragUIModule;
    static constexpr const char* HintFormat = "Place {0} here.";
    static constexpr const char* NoItemsTip = "There is no items to put in.\n";
    static constexpr const char* RefusedTip = "Cant put in more items";
    static constexpr float TipTime = 3.0f;

    Engine::Ref<Engine::SceneObject> _rootTransform;        // scene data: parent of the slot view
    Engine::Ref<Engine::SceneObject> _slotPrefab;           // scene data: slot view template (pooled)
    Engine::Ref<Engine::Button> _fillButton;                // scene data
    Engine::Ref<Engine::Text> ReciverTipText;               // scene data: the hint line
    Engine::Ref<Engine::Text> DescriptionText;              // scene data, optional
    std::vector<Engine::Ref<SimpleUISlot>> inventorySlots;  // the slot view shown (at most one)

    // Authoring: a slot view (icon, count, drop target) under `parent`, inactive.
    static Engine::SceneObject* CreateSlotTemplate(Engine::SceneObject& parent);

    using Architecture::Core::View::UIController::Initialize;
    void Initialize(IGameItemReceiver* receiver);
    // The bound receiver while it exists, else none.
    IGameItemReceiver* ActiveItemReceiver() const;
    void SpawnSlot(IGameItemReceiver& receiver);
    void ClearSlots();
    void MoveTargetItem();
    void HandleDrop(DragUIModule* drag, SimpleUISlot* target);

    static ::SpriteManager* SpriteManager();
    // The inventory grid found under the screen root.
    static Game::UI::InventoryUIController* InventoryUIController();

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void StateChanged(bool state) override;

private:
    void Transfer(IGameItemReceiver& receiver, const Game::Inventory::ItemRecordPtr& record);

    Engine::Ref<Engine::Component> activeItemReceiver;
    Engine::EventToken fill_;
};

ENGINE_TYPE(ItemTransferUIController, "Game.UI.ItemTransferUIController")
    .Base<Architecture::Core::View::UIController>();

}  // namespace Game::UI
