#pragma once
// The inventory grid of the inventory menu: one slot view per inventory slot of the player's inventory
// storage (handler 0), then the slot-count view. It never changes rows itself: it asks the storage
// layer to move, split or delete and redraws from the storage's events.
//
// - Selection: ActiveSlot() is shared by every grid (class-wide); SetActiveSlotValue(view) stores it
//   and raises OnSetSlotChanged(view) of the grid it is called on (none = no selection).
// - Shown: UpdateSlots(), then listens to the inventory's three events, the inventory resize, the
//   chest selection and the end of a context action; hidden: lets go of all six.
// - UpdateSlots(): selection cleared; views cleared; views spawned up to the limit; each record with
//   a slot id fills the view at that list position (or a new one after them); empty views beyond the
//   limit go back to the pool; the button group over every view; the slot-count view at the end.
// - Slot-count view: "{0}/{1}" with the records held and the limit (light red at or over the limit),
//   `plusSprite`, a clear background, click opens the inventory slot shop; its click data is this grid.
// - A filled view: count text, icon, click = select it (data = the record), durability fill (0
//   without an equipment record, full for a never-worn piece, else Durability / full durability),
//   drag data = the record, double click = the item's context action, then the selection cleared.
// - HandleDrop(drag, target): the dragged record goes to the target's slot of the inventory through
//   its own storage's Move (stack, remainder back, or swap). A drag without a record, a target
//   outside the grid or a record of no registered storage moves nothing (the last is logged as a
//   GameException "Null Storage: ...").
// - SplitRecord (half, rounded down, into the lowest free slot), UseButton (context action),
//   DeleteButton (confirmation dialog, then the row deleted with "ItemDestroy").
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/Buttons/GameButtonGroup.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DragUIModule.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Engine {
class Sprite;
}

namespace Game::Interaction::GameInteractables {
class ChestModule;
}

namespace Game::UI {

class InventoryInfoUIController;
class ChestController;

class InventoryUIController : public Architecture::Core::View::UIController {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;
    using DragUIModule = Patterns::Portable::UI::UISlot::Modules::uGUI::DragUIModule;
    using StoragePtr = std::shared_ptr<Game::Inventory::ItemStorage>;
    using ItemRecordPtr = Game::Inventory::ItemRecordPtr;
    static constexpr const char* CountViewName = "Slots";
    static constexpr const char* DialogTitle = "Confirmation";
    static constexpr const char* DialogMessage = "Are you sure to destroy item?";
    static constexpr const char* DialogCancel = "Cancel";

    Engine::Ref<Engine::SceneObject> _rootTransform;  // scene data: parent of the slot views
    Engine::Ref<Engine::SceneObject> _slotPrefab;     // scene data: slot view template (pooled)
    Engine::Ref<Patterns::Portable::UI::Buttons::GameButtonGroup> _buttonGroup;  // scene data
    Engine::Ref<InventoryInfoUIController> _inventoryInfo;                       // scene data
    std::shared_ptr<Engine::Sprite> plusSprite;                                  // icon of the count view
    Engine::Event<SimpleUISlot*> OnSetSlotChanged;

    // Authoring: a slot view (icon, count, fill, button, drag, double click, drop, selected frame)
    // named "Slot" under `parent`, inactive.
    static Engine::SceneObject* CreateSlotTemplate(Engine::SceneObject& parent);

    static SimpleUISlot* ActiveSlot() { return _activeSlot.Get(); }
    void SetActiveSlotValue(SimpleUISlot* value);

    virtual StoragePtr Storage() const;

    void UpdateSlots();
    void CreateSlots() { UpdateSlots(); }
    void ListenUpdateInventory() { UpdateSlots(); }
    void ListenChestOpened(Game::Interaction::GameInteractables::ChestModule*) { UpdateSlots(); }
    void UpdateOnUse(const ItemRecordPtr&) {}
    void ListenRecordUpdate(const ItemRecordPtr& record);
    void ListenRecordDelete(const ItemRecordPtr& record);

    SimpleUISlot* Spawn();
    void ClearSlot(std::int32_t slotId);
    void ClearSlot(SimpleUISlot* view);
    void InitializeSlot(const ItemRecordPtr& record);
    void DespawnExtras();
    void UpdateInfoSlot();
    void DespawnEmpty();
    void ClearSlots();

    SimpleUISlot* GetSlot(const std::function<bool(SimpleUISlot&)>& predicate) const;
    SimpleUISlot* GetSlot(std::int32_t index) const;
    std::size_t SlotCount() const { return _inventorySlots.size(); }
    // The slot-count view, none before the first rebuild.
    SimpleUISlot* CountSlot() const;

    void SetActiveSlot(const ItemRecordPtr& rec);
    void SetActiveSlot(SimpleUISlot* slot, const std::any& data);

    void SplitRecord(const ItemRecordPtr& record);
    void UseButton(const ItemRecordPtr& record);
    void DeleteButton();
    void ShowDeleteDialogue(bool state, const ItemRecordPtr& record);
    void DeleteRecord(const ItemRecordPtr& record);
    void HandleDrop(DragUIModule* drag, SimpleUISlot* target);

    // The icon of an item: the sprite manager's, else (no manager, or no icon of that name) a plain
    // placeholder sprite of the item's name, so a stack is never drawn invisible.
    static std::shared_ptr<Engine::Sprite> IconOf(const std::string& itemName);
    // The item record a view's button carries, none for an empty view or other data.
    static ItemRecordPtr RecordOf(const SimpleUISlot* view);
    // The durability fill of a record: 0 without an equipment record, 1 for Durability 0, else the
    // share of the full durability.
    static float DurabilityFill(const ItemRecordPtr& record);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    int IndexOf(const SimpleUISlot* view) const;
    // Views are named "Slot <list position>", the count view "Slots", so scripts can find them.
    void NameViews();

    static inline Engine::Ref<SimpleUISlot> _activeSlot;
    std::vector<Engine::Ref<SimpleUISlot>> _inventorySlots;

    StoragePtr listened_;
    Engine::Ref<ChestController> chests_;
    Engine::EventToken changed_, updated_, deleted_, resized_, chestSelected_, useFinished_;
};

ENGINE_TYPE(InventoryUIController, "Game.UI.InventoryUIController").Base<Architecture::Core::View::UIController>();

}  // namespace Game::UI
