/*
 * Mirrors the player's inventory storage as a list of pooled slot views and sends user actions
 * back to that storage. A view's position in _inventorySlots normally equals the slot id it shows,
 * and the record itself travels in the button's click data, which is how RecordOf, selection and
 * deletion identify an item. One extra view shows the slot count and is marked by holding the
 * controller's own pointer there instead. UpdateSlots rebuilds everything, while record events
 * redraw or clear single views. Drops, splits and deletions change the storage, not the views
 * directly.
 */
#include "Game/UI/InventoryUIController.h"

#include <algorithm>
#include <map>
#include <string>

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Portable/UI/Buttons/GameButtonSpriteSwap.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/BackgroundUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DoubleClickUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DropUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Dialogue/GameDialogUIConroller.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/DataBase/Classes/IEquipBalance.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageSizeController.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Game/Shop/ShopController.h"
#include "Game/UI/ChestController.h"
#include "Game/UI/ContextMenuController.h"
#include "Game/UI/InventoryInfoUIController.h"
#include "Services/ConcreteServices/ApplicationLogger/GameException.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/resources/Sprite.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI {

namespace {
using Game::Inventory::ItemRecord;
using Game::Inventory::ItemRecordPtr;
using Patterns::Portable::UI::Buttons::GameButton;
using Patterns::Portable::UI::Buttons::GameButtonSpriteSwap;
using Patterns::Portable::UI::UISlot::ButtonUIModule;
using Patterns::Portable::UI::UISlot::ImageFillUIModule;
using Patterns::Portable::UI::UISlot::ImageUIModule;
using Patterns::Portable::UI::UISlot::TextUIModule;
using Patterns::Portable::UI::UISlot::Modules::BackgroundUIModule;
using Patterns::Portable::UI::UISlot::Modules::uGUI::DoubleClickUIModule;
using Patterns::Portable::UI::UISlot::Modules::uGUI::DropUIModule;

const Engine::Color kFull(1.0f, 0.5f, 0.5f, 1.0f);

// Gives an empty text for no record, so callers can log before they check for null.
std::string Text(const ItemRecordPtr& record) { return record ? record->ToString() : std::string(); }
}  // namespace

// Children are created before the modules are added and Reset, so each Reset runs on the finished
// hierarchy. The root carries the icon, and "ImageFill", "Frame" and "Count" are separate
// children.
Engine::SceneObject* InventoryUIController::CreateSlotTemplate(Engine::SceneObject& parent) {
    Engine::SceneObject* object = Engine::CreateChild(parent, "Slot");
    auto* icon = object->AddComponent<Engine::Image>();
    auto* button = object->AddComponent<Engine::Button>();
    auto* fill = Engine::CreateChild(*object, "ImageFill")->AddComponent<Engine::Image>();
    fill->SetColor(Engine::Color(0.2f, 0.8f, 0.2f, 1.0f));
    auto* frame = Engine::CreateChild(*object, "Frame")->AddComponent<Engine::Image>();
    // The frame is the button's target graphic but starts switched off.
    frame->SetEnabled(false);
    button->SetTargetGraphic(frame);
    Engine::CreateChild(*object, "Count")->AddComponent<Engine::Text>();
    (void)icon;
    object->AddComponent<ImageUIModule>()->Reset();
    object->AddComponent<TextUIModule>()->Reset();
    object->AddComponent<ButtonUIModule>()->Reset();
    object->AddComponent<ImageFillUIModule>()->Reset();
    object->AddComponent<DragUIModule>()->Reset();
    object->AddComponent<DoubleClickUIModule>()->Reset();
    object->AddComponent<DropUIModule>()->Reset();
    object->AddComponent<GameButtonSpriteSwap>()->Reset();
    object->AddComponent<SimpleUISlot>()->Reset();
    // Stays inactive because it only serves as the source for pooled copies.
    object->SetActive(false);
    return object;
}

void InventoryUIController::SetActiveSlotValue(SimpleUISlot* value) {
    // Stored before the event is raised, so listeners that ask for ActiveSlot already see the new
    // value.
    _activeSlot = value;
    OnSetSlotChanged.Raise(value);
}

InventoryUIController::StoragePtr InventoryUIController::Storage() const {
    return Game::Inventory::PlayerStorageManager::InventoryStorage();
}

void InventoryUIController::Subscribe() {
    UIController::Subscribe();
    // Builds the views before any listener is attached, which also catches up on changes made
    // while nothing was subscribed.
    UpdateSlots();
    // Held until Unsubscribe, so the three listeners are removed from the storage they were added
    // to even if Storage() returns another one by then.
    listened_ = Storage();
    if (listened_) {
        changed_ = listened_->OnStorageChanged.Add(this, [this] { ListenUpdateInventory(); });
        updated_ = listened_->OnRecordUpdated.Add(this, [this](const ItemRecordPtr& r) { ListenRecordUpdate(r); });
        deleted_ = listened_->OnRecordDelete.Add(this, [this](const ItemRecordPtr& r) { ListenRecordDelete(r); });
    }
    resized_ = Game::Inventory::PlayerStorageSizeController::OnInventoryResized().Add(this, [this] { UpdateSlots(); });
    // Kept as a handle because the chest controller may be gone before this view unsubscribes.
    chests_ = ChestController::Instance();
    if (auto* chests = chests_.Get())
        chestSelected_ = chests->OnChestSelected.Add(
            this, [this](Game::Interaction::GameInteractables::ChestModule* chest) { ListenChestOpened(chest); });
    useFinished_ = ContextMenuController::OnUseFinished().Add(this, [this](const ItemRecordPtr& r) { UpdateOnUse(r); });
}

void InventoryUIController::Unsubscribe() {
    if (listened_) {
        listened_->OnStorageChanged.Remove(changed_);
        listened_->OnRecordUpdated.Remove(updated_);
        listened_->OnRecordDelete.Remove(deleted_);
        listened_.reset();
    }
    Game::Inventory::PlayerStorageSizeController::OnInventoryResized().Remove(resized_);
    if (auto* chests = chests_.Get()) chests->OnChestSelected.Remove(chestSelected_);
    chests_ = nullptr;
    ContextMenuController::OnUseFinished().Remove(useFinished_);
    UIController::Unsubscribe();
}

// Appends one cleared view, whose position becomes its slot id: the view added to a list of 10
// serves slot 10. Returns null without a template, or when the copy has no SimpleUISlot.
InventoryUIController::SimpleUISlot* InventoryUIController::Spawn() {
    if (!_slotPrefab) return nullptr;
    Engine::SceneObject* copy = Patterns::Pool::SmartPool::Instance()->Spawn(
        _slotPrefab.Get(), _rootTransform ? &_rootTransform->GetTransform() : nullptr, Engine::Vector3(1, 1, 1));
    SimpleUISlot* slot = copy ? copy->GetComponent<SimpleUISlot>() : nullptr;
    if (!slot) return nullptr;
    _inventorySlots.emplace_back(slot);
    ClearSlot(slot);
    return slot;
}

void InventoryUIController::ClearSlot(SimpleUISlot* view) {
    if (!view) return;
    view->Clear();
    auto* drop = view->FirstOrCreate<DropUIModule>();
    // Set again after every Clear, so that empty slots also accept dropped items.
    if (drop) drop->SetHandler([this](DragUIModule* drag, SimpleUISlot* target) { HandleDrop(drag, target); });
}

// Prefers the view that shows a record with this slot id and falls back to the position in the
// list. The two differ when InitializeSlot had to append a view for an id beyond the list.
void InventoryUIController::ClearSlot(std::int32_t slotId) {
    SimpleUISlot* view = GetSlot([slotId](SimpleUISlot& s) {
        ItemRecordPtr r = RecordOf(&s);
        // The slot id is optional; a record without one never matches.
        return r && r->SlotId() && *r->SlotId() == slotId;
    });
    if (!view) view = GetSlot(slotId);
    ClearSlot(view);
}

ItemRecordPtr InventoryUIController::RecordOf(const SimpleUISlot* view) {
    auto* button = view ? view->ButtonModule() : nullptr;
    if (!button) return nullptr;
    // The pointer form of any_cast returns null on another type instead of throwing, so empty
    // views and the count view simply yield no record.
    if (const auto* r = std::any_cast<ItemRecordPtr>(&button->clickData)) return *r;
    return nullptr;
}

// Asks the sprite manager on every call and falls back to a placeholder. A real sprite therefore
// takes over as soon as the manager can supply it.
std::shared_ptr<Engine::Sprite> InventoryUIController::IconOf(const std::string& itemName) {
    auto* sprites = ::SpriteManager::HasInstance() ? ::SpriteManager::Instance() : nullptr;
    if (sprites)
        if (auto sprite = sprites->ToSprite(itemName)) return sprite;
    // Lives as long as the program and holds one placeholder per item name, so repeated redraws
    // share the same sprite object.
    static std::map<std::string, std::shared_ptr<Engine::Sprite>> placeholders;
    auto& sprite = placeholders[itemName];
    if (!sprite) sprite = std::make_shared<Engine::Sprite>(itemName, nullptr, Engine::TextureRect{0, 0, 64, 64});
    return sprite;
}

float InventoryUIController::DurabilityFill(const ItemRecordPtr& record) {
    auto* equip = Game::Character::EquipSystem::EquipController::Instance();
    auto model = equip ? equip->Model() : nullptr;
    auto balance = model && record ? model->GetEquipBalance(record) : nullptr;
    // Items without equipment data get an empty bar.
    if (!balance) return 0.0f;
    // A zero on either side gives a full bar, and the check on the balance value also keeps zero
    // out of the divisor. Otherwise the result is the plain ratio: 30 left of 120 gives 0.25.
    if (record->Durability() == 0 || balance->Durability() == 0) return 1.0f;
    return static_cast<float>(record->Durability()) / static_cast<float>(balance->Durability());
}

// Draws a record into the view at its slot id. Called again for the same record it overwrites the
// texts, icon and callbacks, which is how an update is shown. Records without a slot id are
// ignored.
void InventoryUIController::InitializeSlot(const ItemRecordPtr& record) {
    if (!record || !record->SlotId()) return;
    const std::int32_t id = *record->SlotId();
    SimpleUISlot* view = id >= 0 && static_cast<std::size_t>(id) < _inventorySlots.size() ? GetSlot(id) : nullptr;
    // An id outside the list still gets a view, appended at the end: id 12 among 10 views lands at
    // position 10, where ClearSlot finds it again through its record.
    if (!view) view = Spawn();
    if (!view) return;
    if (auto* text = view->TextModule()) text->SetTextValue(std::to_string(record->Count()));
    if (auto* image = view->ImageModule()) image->SetSprite(IconOf(record->Name()));
    // The record passed here becomes the click data that RecordOf reads, so this call is what ties
    // the view to its item.
    if (auto* button = view->ButtonModule())
        button->SetCallback([this](SimpleUISlot* s, const std::any& data) { SetActiveSlot(s, data); }, record);
    if (auto* fill = view->Get<ImageFillUIModule>()) fill->SetFill(DurabilityFill(record));
    if (auto* drag = view->Get<DragUIModule>()) drag->InitializeDrag(record);
    // The handler keeps its own copy of the record pointer. The selection is dropped after use,
    // because the item may have been consumed or moved.
    if (auto* twice = view->Get<DoubleClickUIModule>())
        twice->SetDoubleClick([this, record] {
            ContextMenuController::Instance()->Use(record, Game::Constants::BalanceConverter::ToItemType(record->Id()));
            SetActiveSlotValue(nullptr);
        });
}

// Removes empty views beyond the storage limit and keeps filled ones, so an item stored past the
// limit stays visible. Needs the records to be drawn first, since a view counts as empty when it
// has no click data.
void InventoryUIController::DespawnExtras() {
    const auto storage = Storage();
    // A negative limit is treated as 0; cast directly to an unsigned size it would become huge and
    // nothing would be removed.
    const std::size_t limit = storage ? static_cast<std::size_t>(std::max(0, storage->Limit())) : 0;
    std::vector<Engine::Ref<SimpleUISlot>> kept;
    for (std::size_t i = 0; i < _inventorySlots.size(); ++i) {
        SimpleUISlot* view = _inventorySlots[i].Get();
        if (!view) continue;  // destroyed with its parent
        const bool empty = !view->ButtonModule() || !view->ButtonModule()->clickData.has_value();
        if (i >= limit && empty) {
            Patterns::Pool::SmartPool::Instance()->Despawn(view->Owner());
            continue;
        }
        // Order is preserved, so the views below the limit keep their positions.
        kept.push_back(_inventorySlots[i]);
    }
    _inventorySlots = std::move(kept);
}

InventoryUIController::SimpleUISlot* InventoryUIController::CountSlot() const {
    return GetSlot([this](SimpleUISlot& s) {
        auto* button = s.ButtonModule();
        // The cast needs exactly the pointer type stored by UpdateInfoSlot. Comparing with this
        // leaves out a view that belongs to another grid.
        const auto* data = button ? std::any_cast<InventoryUIController*>(&button->clickData) : nullptr;
        return data && *data == this;
    });
}

void InventoryUIController::UpdateInfoSlot() {
    const auto storage = Storage();
    if (!storage) return;
    SimpleUISlot* view = CountSlot();
    if (!view && _slotPrefab) {
        // Spawned here and not through Spawn, which would also install the drop handler; the count
        // view is no place to drop items.
        Engine::SceneObject* copy = Patterns::Pool::SmartPool::Instance()->Spawn(
            _slotPrefab.Get(), _rootTransform ? &_rootTransform->GetTransform() : nullptr, Engine::Vector3(1, 1, 1));
        view = copy ? copy->GetComponent<SimpleUISlot>() : nullptr;
        if (view) _inventorySlots.emplace_back(view);
    }
    if (!view) return;
    // This can also remove the marker CountSlot looks for, so the view must be used through the
    // local pointer until SetCallback stores the marker again.
    view->Clear();
    if (auto* text = view->TextModule()) {
        text->SetTextValue(std::to_string(storage->SlotsCount()) + "/" + std::to_string(storage->Limit()));
        // Uses >= so that a storage filled beyond its limit, such as 12/10, is tinted as well.
        if (storage->SlotsCount() >= storage->Limit()) text->SetColor(kFull);
    }
    if (auto* image = view->ImageModule()) image->SetSprite(plusSprite);
    if (auto* background = view->FirstOrCreate<BackgroundUIModule>())
        background->SetBackgroundColor(Engine::Color(0, 0, 0, 0));
    if (auto* button = view->ButtonModule())
        button->SetCallback(
            [](SimpleUISlot*, const std::any&) {
                if (auto* shop = ::ShopController::Instance()) shop->OpenInventorySlotShop();
            },
            this);
    // Comes last, as NameViews can tell the count view apart only once its marker is back.
    NameViews();
}

// Object names follow the current positions, so they are renewed whenever the list may have
// changed.
void InventoryUIController::NameViews() {
    for (std::size_t i = 0; i < _inventorySlots.size(); ++i)
        if (SimpleUISlot* view = _inventorySlots[i].Get())
            view->Owner()->SetName(view == CountSlot() ? std::string(CountViewName) : "Slot " + std::to_string(i));
}

void InventoryUIController::UpdateSlots() {
    // The views are about to be given other records, so a selection kept across the rebuild could
    // point at the wrong item.
    SetActiveSlotValue(nullptr);
    const auto storage = Storage();
    if (!storage) return;
    // Destroyed views are dropped first; left in the list they would take up positions that slot
    // ids are matched against.
    std::erase_if(_inventorySlots, [](const Engine::Ref<SimpleUISlot>& s) { return !s.Get(); });
    std::vector<ItemRecordPtr> records = storage->AllRecords();
    // Ascending slot ids make records that need an appended view appear in id order. Those without
    // an id sort as -1 to the front, and InitializeSlot skips them.
    std::stable_sort(records.begin(), records.end(), [](const ItemRecordPtr& a, const ItemRecordPtr& b) {
        return a->SlotId().value_or(-1) < b->SlotId().value_or(-1);
    });
    // The old count view is cleared along with the rest. It then either serves as an ordinary
    // slot, if the limit has grown, or is removed by DespawnExtras, and UpdateInfoSlot makes a new
    // one.
    for (std::size_t i = 0; i < _inventorySlots.size(); ++i) ClearSlot(static_cast<std::int32_t>(i));
    // Adds only what is lacking: with 8 views and a limit of 10 two are spawned. Stops at the
    // first failure, since the next attempt would use the same template.
    for (std::size_t i = _inventorySlots.size(); i < static_cast<std::size_t>(std::max(0, storage->Limit())); ++i)
        if (!Spawn()) break;
    for (const ItemRecordPtr& record : records) InitializeSlot(record);
    // Has to follow the drawing of the records, or views holding items past the limit would look
    // empty and be removed.
    DespawnExtras();
    if (auto* group = _buttonGroup.Get()) {
        group->Clear();
        // The group is filled anew because views were added or removed. This happens before
        // UpdateInfoSlot, so a count view spawned there is not one of the group's buttons.
        std::vector<GameButton*> buttons;
        for (const auto& view : _inventorySlots)
            if (view)
                if (auto* swap = view->Owner()->GetComponent<GameButtonSpriteSwap>()) buttons.push_back(swap);
        group->Init(buttons);
    }
    UpdateInfoSlot();
}

void InventoryUIController::ListenRecordUpdate(const ItemRecordPtr& record) {
    const auto storage = Storage();
    // Only records whose handler id matches this inventory are drawn; one that belongs to another
    // storage, such as a chest, would otherwise land in the view with the same slot id.
    if (!record || !storage || record->HandlerId() != storage->HandlerId()) return;
    if (SimpleUISlot* selected = ActiveSlot()) {
        const ItemRecordPtr shown = RecordOf(selected);
        auto* button = selected->ButtonModule();
        // The selection ends when its view no longer holds anything, or when the selected record
        // itself has run down to 0. An update of any other record leaves it alone.
        if (!button || !button->clickData.has_value() || (record->Count() == 0 && shown == record))
            SetActiveSlotValue(nullptr);
    }
    InitializeSlot(record);
    UpdateInfoSlot();
}

void InventoryUIController::ListenRecordDelete(const ItemRecordPtr& record) {
    if (!record) return;
    // Compared before the slot is cleared, because afterwards the view no longer holds the record
    // and the match would fail.
    if (SimpleUISlot* selected = ActiveSlot(); selected && RecordOf(selected) == record) SetActiveSlotValue(nullptr);
    if (record->SlotId()) ClearSlot(*record->SlotId());
    UpdateInfoSlot();
}

InventoryUIController::SimpleUISlot* InventoryUIController::GetSlot(
    const std::function<bool(SimpleUISlot&)>& predicate) const {
    // Returns the first match in list order and skips destroyed views. An empty predicate matches
    // nothing.
    for (const auto& view : _inventorySlots)
        if (SimpleUISlot* slot = view.Get(); slot && predicate && predicate(*slot)) return slot;
    return nullptr;
}

InventoryUIController::SimpleUISlot* InventoryUIController::GetSlot(std::int32_t index) const {
    // The negative case is tested before the cast, which would turn -1 into a very large index.
    if (index < 0 || static_cast<std::size_t>(index) >= _inventorySlots.size()) return nullptr;
    return _inventorySlots[static_cast<std::size_t>(index)].Get();
}

// Gives -1 for null and for views that are not in this grid; HandleDrop relies on that to refuse a
// target.
int InventoryUIController::IndexOf(const SimpleUISlot* view) const {
    for (std::size_t i = 0; i < _inventorySlots.size(); ++i)
        if (view && _inventorySlots[i].Get() == view) return static_cast<int>(i);
    return -1;
}

void InventoryUIController::SetActiveSlot(const ItemRecordPtr& rec) {
    Engine::Debug::Log(Text(rec), this);
    // Matches the record object itself, not its name or id, so two stacks of the same item stay
    // distinct. If no view shows it, the selection remains as it was.
    SimpleUISlot* view = GetSlot([&rec](SimpleUISlot& s) { return rec && RecordOf(&s) == rec; });
    if (view) SetActiveSlot(view, rec);
}

void InventoryUIController::SetActiveSlot(SimpleUISlot* slot, const std::any&) {
    SetActiveSlotValue(slot);
    // Switches on the slot's selected look, which a selection made from code would not get from a
    // click.
    if (slot)
        if (auto* swap = slot->Owner()->GetComponent<GameButtonSpriteSwap>()) swap->SetState(true);
}

void InventoryUIController::SplitRecord(const ItemRecordPtr& record) {
    if (!record) return;
    // Integer halving rounds down: a stack of 5 passes 2, and a stack of 1 passes 0.
    if (const auto storage = Storage()) storage->Split(record, record->Count() / 2);
}

void InventoryUIController::UseButton(const ItemRecordPtr& record) {
    if (record) ContextMenuController::Instance()->Use(record);
}

void InventoryUIController::DeleteButton() {
    // Taken now and carried through the dialog, so the confirmation deletes this item even if the
    // selection changes while the dialog is open.
    ItemRecordPtr record = RecordOf(ActiveSlot());
    if (Dialogue::GameDialogInstance::HasInstance()) {
        ShowDeleteDialogue(true, record);
        return;
    }
    // The host has to be created first and the dialog is shown from its callback. The grid is held
    // by handle, because it may be destroyed before that callback runs.
    Dialogue::GameDialogInstance::CreateInstance(this, [grid = Engine::Ref<InventoryUIController>(this), record] {
        if (auto* self = grid.Get()) self->ShowDeleteDialogue(true, record);
    });
}

// Fills the small dialog and binds its confirm action to this record. Does nothing without a host
// or a dialog of that size.
void InventoryUIController::ShowDeleteDialogue(bool state, const ItemRecordPtr& record) {
    auto* host = Dialogue::GameDialogInstance::Instance();
    auto* dialog = host ? host->GetDialog(Dialogue::GameDialog::Size::Small) : nullptr;
    if (!dialog) return;
    dialog->SetActive(state);
    dialog->SetInfo(DialogTitle, DialogMessage, true);
    dialog->SetActions(
        [grid = Engine::Ref<InventoryUIController>(this), record, shown = Engine::Ref<Engine::Component>(dialog)] {
            if (auto* self = grid.Get()) self->DeleteRecord(record);
            // The dialog is kept as a plain component handle, hence the cast back. If it is
            // already gone the cast yields null and there is nothing to hide.
            if (auto* d = dynamic_cast<Dialogue::GameDialogUIConroller*>(shown.Get())) d->SetActive(false);
        },
        nullptr);
    dialog->SetCancelText(DialogCancel);
}

void InventoryUIController::DeleteRecord(const ItemRecordPtr& record) {
    if (!record) return;
    Game::Inventory::PlayerStorageManager::Instance()->DeleteFromInventory(record);
    // Clears the selection in any case, without depending on a delete event having done so.
    SetActiveSlotValue(nullptr);
}

// Moves the dragged record into the slot under the pointer. The source is looked up from the
// record, so an item can come from this inventory or from another registered storage, and the
// target's position in the list is the destination slot.
void InventoryUIController::HandleDrop(DragUIModule* drag, SimpleUISlot* target) {
    ItemRecordPtr record;
    if (drag)
        if (const auto* r = std::any_cast<ItemRecordPtr>(&drag->Data())) record = *r;
    const int index = IndexOf(target);
    Engine::Debug::Log("[InventoryUIController] -> HandleDrop : " + Text(record), this);
    if (!record || index < 0) return;
    auto* registry = Game::Inventory::ItemStorageController::Instance();
    auto source = registry ? registry->GetStorage(record) : nullptr;
    const auto inventory = Storage();
    if (!source || !inventory) {
        // The target can't be null here, as IndexOf has returned a valid position for it.
        Engine::SceneObject* object = target->Owner();
        Engine::Transform* parent = object->GetTransform().Parent();
        Services::ConcreteServices::GameException error("Null Storage: " + Text(record));
        // The object and parent names show where the drop took place. The exception is only
        // logged, not thrown, so the drop ends without a move.
        error.SetSource(object->Name() + " " + (parent ? parent->Owner()->Name() : std::string()) +
                        " record no storage " + Text(record));
        Engine::Debug::LogException(error.ToString(), Services::ConcreteServices::GameException::FullTypeName, this);
        return;
    }
    source->Move(record, *inventory, index, true);
}

// Removes every empty view, whatever the limit. The remaining ones close up, so positions may stop
// matching slot ids: if view 1 of 0, 1 and 2 is empty, the former view 2 ends at position 1.
void InventoryUIController::DespawnEmpty() {
    std::vector<Engine::Ref<SimpleUISlot>> kept;
    for (auto& view : _inventorySlots) {
        SimpleUISlot* slot = view.Get();
        if (!slot) continue;
        if (!slot->ButtonModule() || !slot->ButtonModule()->clickData.has_value()) {
            Patterns::Pool::SmartPool::Instance()->Despawn(slot->Owner());
            continue;
        }
        kept.push_back(view);
    }
    _inventorySlots = std::move(kept);
}

void InventoryUIController::ClearSlots() {
    // Raised first, so an info row that is listening can close itself before its cells are
    // despawned with the rest.
    SetActiveSlotValue(nullptr);
    if (_rootTransform) {
        std::vector<Engine::SceneObject*> children;
        // The children are copied into a separate list because despawning may change the parent's
        // child list during the walk.
        for (Engine::Transform* child : _rootTransform->GetTransform().Children()) children.push_back(child->Owner());
        // Covers everything below the root, not just the views listed in _inventorySlots.
        for (Engine::SceneObject* child : children) Patterns::Pool::SmartPool::Instance()->Despawn(child);
    }
    _inventorySlots.clear();
    if (auto* group = _buttonGroup.Get()) group->Clear();
}

}  // namespace Game::UI
