/*
 * Draws the active chest as pooled slot views keyed by slot id, and turns drops on them into
 * storage moves. ChestController's events drive the drawing: a selection or a whole change
 * rebuilds all slots through UpdateOnOpen, while a single written or deleted row touches only its
 * own slot. HandleDrop works the other way and draws nothing itself; the slots change when the
 * controller's events arrive. Those events are received only between Subscribe and Unsubscribe.
 */
#include "Game/UI/ChestUIController.h"

#include <string>
#include <vector>

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Portable/UI/Buttons/GameButton.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DropUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Game/Modules/GameInteractables/ChestModule.h"
#include "Game/UI/ChestController.h"
#include "Game/UI/InventoryUIController.h"
#include "Services/ConcreteServices/ApplicationLogger/GameException.h"
#include "engine/log/Debug.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI {

namespace {
using Patterns::Portable::UI::Buttons::GameButton;
using Patterns::Portable::UI::UISlot::ButtonUIModule;
using Patterns::Portable::UI::UISlot::ImageFillUIModule;
using Patterns::Portable::UI::UISlot::ImageUIModule;
using Patterns::Portable::UI::UISlot::TextUIModule;
using Patterns::Portable::UI::UISlot::Modules::uGUI::DropUIModule;

std::string Text(const Game::Inventory::ItemRecordPtr& record) { return record ? record->ToString() : " null "; }
}  // namespace

// Builds a slot from code: the image, button, fill and label come first, then the UI modules that
// work on them. The object is returned switched off, so the template does not show under its
// parent.
Engine::SceneObject* ChestUIController::CreateSlotTemplate(Engine::SceneObject& parent) {
    Engine::SceneObject* object = Engine::CreateChild(parent, "Slot");
    object->AddComponent<Engine::Image>();
    object->AddComponent<Engine::Button>();
    Engine::CreateChild(*object, "ImageFill")
        ->AddComponent<Engine::Image>()
        ->SetColor(Engine::Color(0.2f, 0.8f, 0.2f, 1.0f));
    Engine::CreateChild(*object, "Count")->AddComponent<Engine::Text>();
    object->AddComponent<ImageUIModule>()->Reset();
    object->AddComponent<TextUIModule>()->Reset();
    object->AddComponent<ButtonUIModule>()->Reset();
    object->AddComponent<ImageFillUIModule>()->Reset();
    object->AddComponent<DragUIModule>()->Reset();
    object->AddComponent<DropUIModule>()->Reset();
    object->AddComponent<GameButton>()->Reset();
    object->AddComponent<SimpleUISlot>()->Reset();
    object->SetActive(false);
    return object;
}

// Keeps handles to the controller and buttons it attaches to. Instance() or the button fields may
// refer to other objects by the time Unsubscribe runs, and a token is of use only on the object
// that issued it. Without a controller the buttons are still attached.
void ChestUIController::Subscribe() {
    listened_ = ChestController::Instance();
    if (auto* chests = listened_.Get()) {
        selected_ = chests->OnChestSelected.Add(this, [this](ChestModule* chest) { UpdateChestSelection(chest); });
        updated_ = chests->OnChestUpdated.Add(this, [this] { CreateSlots(); });
        recordUpdated_ =
            chests->OnChestRecordUpdated.Add(this, [this](const ItemRecordPtr& r) { ListenRecordUpdate(r); });
        recordDeleted_ =
            chests->OnChestRecordDelete.Add(this, [this](const ItemRecordPtr& r) { ListenRecordDelete(r); });
    }
    listenedTake_ = _takeAllButton;
    listenedPut_ = _putAllButton;
    if (auto* b = listenedTake_.Get()) take_ = b->OnClick().AddListener(this, [this] { TakeAll(); });
    if (auto* b = listenedPut_.Get()) put_ = b->OnClick().AddListener(this, [this] { PutAll(); });
    UIController::Subscribe();
}

void ChestUIController::Unsubscribe() {
    // A controller or button destroyed in the meantime reads as null here and is skipped.
    if (auto* chests = listened_.Get()) {
        chests->OnChestSelected.Remove(selected_);
        chests->OnChestUpdated.Remove(updated_);
        chests->OnChestRecordUpdated.Remove(recordUpdated_);
        chests->OnChestRecordDelete.Remove(recordDeleted_);
    }
    listened_ = nullptr;
    if (auto* b = listenedTake_.Get()) b->OnClick().RemoveListener(take_);
    if (auto* b = listenedPut_.Get()) b->OnClick().RemoveListener(put_);
    listenedTake_ = listenedPut_ = nullptr;
    UIController::Unsubscribe();
}

void ChestUIController::UpdateChestSelection(ChestModule* chest) {
    // Stored before drawing, because later row events and drops act on this chest. Selecting none
    // clears it too, but UpdateOnOpen then returns at once and the slots stay as last drawn.
    _activeChest = chest;
    UpdateOnOpen(chest);
}

void ChestUIController::CreateSlots() { UpdateOnOpen(_activeChest.Get()); }

// Rebuilds the whole view in a fixed order: clear, create up to the capacity, fill, then remove
// the surplus. With capacity 3 and rows in slots 0 and 4, slots 0 to 2 are created by the loop and
// slot 4 by its row; DespawnExtras then keeps slot 4 because it holds a record.
void ChestUIController::UpdateOnOpen(ChestModule* chest) {
    if (!chest) return;
    const std::vector<ItemRecordPtr> rows = ChestController::GetBalance(chest->GameId());
    // Entries whose view was destroyed are dropped first, so the passes below meet live views.
    std::erase_if(_chestSlots, [](const auto& entry) { return !entry.second.Get(); });
    // The rows name occupied slots only, so a slot whose item has gone would otherwise keep its
    // old picture and count.
    for (auto& [key, view] : _chestSlots) Clear(view.Get());
    const std::int32_t capacity = chest->Capacity();
    // Empty slots need a view as well, since a drop is accepted only on a view found in the map.
    for (std::int32_t slotId = 0; slotId < capacity; ++slotId) GetOrCreateSlot(slotId);
    for (const ItemRecordPtr& row : rows) InitializeSlot(row);
    if (auto* group = _buttonGroup.Get()) {
        group->Clear();
        std::vector<GameButton*> buttons;
        for (auto& [key, view] : _chestSlots)
            if (auto* slot = view.Get())
                if (auto* button = slot->Owner()->GetComponent<GameButton>()) buttons.push_back(button);
        group->Init(buttons);
    }
    DespawnExtras(chest);
}

// Null means either that the key is unknown or that its view has been destroyed; callers treat
// both as no slot.
ChestUIController::SimpleUISlot* ChestUIController::SlotAt(std::int32_t key) const {
    auto it = _chestSlots.find(key);
    return it == _chestSlots.end() ? nullptr : it->second.Get();
}

ChestUIController::SimpleUISlot* ChestUIController::GetOrCreateSlot(std::int32_t slotId) {
    if (SimpleUISlot* view = SlotAt(slotId)) return view;
    return Spawn(slotId);
}

// Returns null without a prefab or when the copy has no SimpleUISlot, so callers must check. The
// view enters the map only after those checks.
ChestUIController::SimpleUISlot* ChestUIController::Spawn(std::int32_t slotId) {
    if (!_slotPrefab) return nullptr;
    Engine::SceneObject* copy = Patterns::Pool::SmartPool::Instance()->Spawn(
        _slotPrefab.Get(), _rootTransform ? &_rootTransform->GetTransform() : nullptr, Engine::Vector3(1, 1, 1));
    SimpleUISlot* view = copy ? copy->GetComponent<SimpleUISlot>() : nullptr;
    if (!view) return nullptr;
    copy->SetName("Slot " + std::to_string(slotId));
    _chestSlots[slotId] = view;
    // A pooled copy may come from earlier use, so it is emptied and given this controller's drop
    // handler before anyone fills it.
    Clear(view);
    return view;
}

void ChestUIController::Clear(SimpleUISlot* view) {
    if (!view) return;
    view->Clear();
    // Set again after every clear, so that an emptied slot still accepts drops and reports them to
    // this controller.
    if (auto* drop = view->FirstOrCreate<DropUIModule>())
        drop->SetHandler([this](DragUIModule* drag, SimpleUISlot* target) { HandleDrop(drag, target); });
}

void ChestUIController::Clear(std::int32_t slotId) {
    if (slotId < static_cast<std::int32_t>(_chestSlots.size())) Clear(SlotAt(slotId));
}

void ChestUIController::InitializeSlot(const ItemRecordPtr& record) {
    if (!record) return;
    // Records without a slot id all share the one view under NoSlotKey, where the last one drawn
    // is what shows. A slot without a view gets one here, even beyond the capacity.
    SimpleUISlot* view = GetOrCreateSlot(record->SlotId().value_or(NoSlotKey));
    if (!view) return;
    if (auto* text = view->TextModule()) text->SetTextValue(std::to_string(record->Count()));
    if (auto* image = view->ImageModule()) image->SetSprite(InventoryUIController::IconOf(record->Name()));
    // This also marks the slot as occupied: DespawnExtras keeps a surplus slot whose button has
    // clickData.
    if (auto* button = view->ButtonModule()) button->clickData = record;
    if (auto* fill = view->Get<ImageFillUIModule>()) fill->SetFill(InventoryUIController::DurabilityFill(record));
    if (auto* drag = view->Get<DragUIModule>()) drag->InitializeDrag(record);
}

// Returns surplus views to the pool. With capacity 3 and keys 0 to 5, keys 0 to 2 stay, and 3 to 5
// go unless their button holds a record. Without a chest the capacity counts as 0.
void ChestUIController::DespawnExtras(ChestModule* chest) {
    const std::int32_t capacity = chest ? chest->Capacity() : 0;
    std::vector<std::int32_t> keys;
    // The keys are copied because erasing from the map while iterating over it would invalidate
    // the loop's iterator.
    for (const auto& [key, view] : _chestSlots) keys.push_back(key);
    for (std::int32_t key : keys) {
        SimpleUISlot* view = SlotAt(key);
        if (key < capacity) continue;
        if (view && view->ButtonModule() && view->ButtonModule()->clickData.has_value()) continue;
        if (view) Patterns::Pool::SmartPool::Instance()->Despawn(view->Owner());
        _chestSlots.erase(key);
    }
}

void ChestUIController::ListenRecordUpdate(const ItemRecordPtr& record) {
    if (_activeChest) InitializeSlot(record);
}

void ChestUIController::ListenRecordDelete(const ItemRecordPtr& record) {
    ChestModule* chest = _activeChest.Get();
    if (!chest || !record) return;
    const auto& storage = chest->BoundStorage();
    // Slot ids repeat between storages, so a record of another handler must not empty the slot
    // with the same number here.
    if (!storage || record->HandlerId() != storage->HandlerId()) return;
    SimpleUISlot* view = SlotAt(record->SlotId().value_or(NoSlotKey));
    // A deletion never creates a view; a missing one is only logged.
    if (!view) {
        Engine::Debug::LogError("UISlot !isExists", this);
        return;
    }
    Clear(view);
}

// Moves the dragged record into the slot it was dropped on. It needs a record, a target that
// belongs to this chest view and an active chest; if one is missing the drop ends without a
// change.
void ChestUIController::HandleDrop(DragUIModule* drag, SimpleUISlot* target) {
    ItemRecordPtr record;
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so a foreign drag leaves the record null.
    if (drag)
        if (const auto* r = std::any_cast<ItemRecordPtr>(&drag->Data())) record = *r;
    std::optional<std::int32_t> slotId;
    std::string entry;
    // The drop supplies the view, not its id, so the map is searched by value for the key.
    for (const auto& [key, view] : _chestSlots)
        if (target && view.Get() == target) {
            slotId = key;
            entry = "[" + std::to_string(key) + ", " + target->Owner()->Name() + "]";
            break;
        }
    // Logged ahead of the checks, so that refused drops appear in the log too.
    Engine::Debug::Log("[ChestUIController] -> HandleDrop " + Text(record) + " " + entry, this);
    ChestModule* chest = _activeChest.Get();
    if (!record || !slotId || !chest) return;
    auto* registry = Game::Inventory::ItemStorageController::Instance();
    // The source is looked up from the record itself, so a drag from another storage and one
    // within this chest take the same path.
    auto source = registry ? registry->GetStorage(record) : nullptr;
    const auto& storage = chest->Storage();
    if (!source || !storage) {
        // The exception is only logged, not thrown, and the record stays where it was.
        Engine::Debug::LogException(
            Services::ConcreteServices::GameException("Null Storage: " + Text(record)).ToString(),
            Services::ConcreteServices::GameException::FullTypeName, this);
        return;
    }
    source->Move(record, *storage, *slotId, true);
}

void ChestUIController::TakeAll() {
    if (auto* chest = _activeChest.Get()) chest->TakeAll();
}

void ChestUIController::PutAll() {
    if (auto* chest = _activeChest.Get()) chest->PutAll();
}

}  // namespace Game::UI
