/*
 * Draws the bar as a row of pooled views and turns presses and drops into calls on the model or
 * the manager. SpawnAll adds views in record order, and a view's position in the row serves as the
 * bar index for drawing, lookup and button callbacks. Counts are read from the inventory while
 * drawing, so a changed count appears only after InitializeRecord runs again. With IsUse set, a
 * press just stores the index until Confirm answers; otherwise it takes the item off the model at
 * once.
 */
#include "Game/Core/Storage/Inventory/QuickSlots/QuickSlotsUIController.h"

#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DropUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/Core/Storage/Inventory/QuickSlots/QuickSlotsManager.h"
#include "Game/UI/ContextMenuController.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::QuickSlots {

using Game::Inventory::ItemRecord;
using Patterns::Portable::UI::UISlot::Modules::uGUI::DropUIModule;

namespace {
std::vector<QuickSlotsUIController::ItemRecordPtr> InventoryStacks(std::int32_t itemId) {
    // Without a player storage the list is empty, so a drawn view shows 0 and Confirm uses
    // nothing.
    auto inventory = QuickSlotsManager::PlayerStorage();
    if (!inventory) return {};
    return inventory->FilteredRecords([itemId](const ItemRecord& r) { return r.Id() == itemId; });
}
}  // namespace

QuickSlotsUIController::SimpleUISlot* QuickSlotsUIController::CreateSlotTemplate(Engine::SceneObject& parent,
                                                                                 const char* name) {
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    object->AddComponent<Engine::Image>();
    object->AddComponent<Engine::Button>();
    Engine::CreateChild(*object, "Count")->AddComponent<Engine::Text>();
    object->AddComponent<Patterns::Portable::UI::UISlot::ButtonUIModule>()->Reset();
    object->AddComponent<Patterns::Portable::UI::UISlot::ImageUIModule>()->Reset();
    object->AddComponent<Patterns::Portable::UI::UISlot::TextUIModule>()->Reset();
    object->AddComponent<DropUIModule>();
    auto* slot = object->AddComponent<SimpleUISlot>();
    slot->Reset();
    // The template itself stays hidden; SpawnAll activates each view it gets from the pool.
    object->SetActive(false);
    return slot;
}

void QuickSlotsUIController::OnCreate() {
    // A spawner assigned in the scene takes precedence over the one on this object.
    if (!spawner) spawner = Owner()->GetComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
}

std::vector<QuickSlotsUIController::SimpleUISlot*> QuickSlotsUIController::Views() const {
    std::vector<SimpleUISlot*> out;
    for (const auto& view : views_) out.push_back(view.Get());
    return out;
}

std::vector<std::string> QuickSlotsUIController::Texts() const {
    std::vector<std::string> out;
    for (SimpleUISlot* view : Views()) {
        auto* text = view && view->TextModule() ? view->TextModule()->TextComponent() : nullptr;
        out.push_back(text ? text->GetText() : std::string());
    }
    return out;
}

void QuickSlotsUIController::DespawnAll() {
    if (auto* pool = spawner.Get())
        for (const auto& view : views_)
            if (SimpleUISlot* slot = view.Get()) pool->Despawn(slot);
    views_.clear();
    // A pending index belongs to the row being taken down; once it is dropped, a later Confirm
    // uses nothing.
    pendingUse_.reset();
}

// Appends to the row without emptying it, so DespawnAll has to come first. With 4 old views left,
// the new ones would sit at 4 to 7 while InitializeRecord(0) still drew on an old one.
void QuickSlotsUIController::SpawnAll(const std::vector<ItemRecordPtr>& records) {
    auto* pool = spawner.Get();
    SimpleUISlot* prefab = slotTemplate.Get();
    if (!pool || !prefab) return;
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto* slot = dynamic_cast<SimpleUISlot*>(pool->Spawn(prefab));
        if (!slot) continue;
        slot->Owner()->SetActive(true);
        views_.emplace_back(slot);
        // A pooled view may still carry the content and callback of its previous use, and an empty
        // entry gets no further drawing that would overwrite them.
        ClearSlot(slot);
        slot->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
        if (records[i] && records[i]->Id() != 0) InitializeRecord(static_cast<std::int32_t>(i), records[i]);
    }
}

void QuickSlotsUIController::AttachDrop(SimpleUISlot& slot) {
    auto* drop = slot.Owner()->GetComponent<DropUIModule>();
    if (!drop) drop = slot.Owner()->AddComponent<DropUIModule>();
    drop->Clear();
    // The handler captures nothing and looks the manager up when the drop happens, so it holds no
    // pointer that could go stale.
    drop->SetHandler([](Patterns::Portable::UI::UISlot::Modules::uGUI::DragUIModule* drag, SimpleUISlot* target) {
        if (auto* manager = QuickSlotsManager::Instance()) manager->HandleDragAndDrop(drag, target);
    });
}

void QuickSlotsUIController::ClearSlot(SimpleUISlot* slot) {
    if (!slot) return;
    slot->Clear();
    if (auto* button = slot->ButtonModule()) button->Clear();
    // An emptied view must keep accepting drops, since dropping an item there is how the slot gets
    // filled again.
    AttachDrop(*slot);
}

std::int32_t QuickSlotsUIController::GetIndex(const SimpleUISlot* slot) const {
    // The test on slot keeps a null argument from matching a view whose reference no longer
    // resolves.
    for (std::size_t i = 0; i < views_.size(); ++i)
        if (slot && views_[i].Get() == slot) return static_cast<std::int32_t>(i);
    return -1;
}

void QuickSlotsUIController::InitializeRecord(std::int32_t index, const ItemRecordPtr& record) {
    if (index < 0 || index >= static_cast<std::int32_t>(views_.size())) return;
    SimpleUISlot* slot = views_[static_cast<std::size_t>(index)].Get();
    if (!slot) return;
    if (!record) {
        ClearSlot(slot);
        return;
    }
    // Sums all stacks of the item, not just the one the bar points at: stacks of 20, 20 and 5 show
    // 45. A placeholder left after the last stack is gone finds no stacks and shows 0.
    long long total = 0;
    for (const auto& stack : InventoryStacks(record->Id())) total += stack->Count();
    if (auto* text = slot->TextModule()) text->SetTextValue(std::to_string(total));
    if (auto* image = slot->ImageModule()) {
        if (auto* sprites = ::SpriteManager::Instance()) image->SetSpriteValue(sprites->ToSprite(record->Name()));
        image->SetColorValue(Engine::Color::White());
    }
    // The callback holds a Ref to the row, so a press after the row is destroyed does nothing. It
    // captures the index rather than the record and therefore acts on whatever the slot holds when
    // pressed.
    if (auto* button = slot->ButtonModule())
        button->SetCallback([row = Engine::Ref<QuickSlotsUIController>(this), index](SimpleUISlot*, const std::any&) {
            if (QuickSlotsUIController* self = row.Get()) self->Press(index);
        });
}

void QuickSlotsUIController::Press(std::int32_t index) {
    // Only the model is changed here; the view follows through the model's OnRecordChanged.
    if (!IsUse) {
        if (auto* manager = QuickSlotsManager::Instance())
            if (auto* model = manager->Model()) model->RemoveQuickSlot(index);
        return;
    }
    // Overwrites an unanswered earlier press, so the question concerns the last view pressed.
    pendingUse_ = index;
    if (auto* question = confirmation.Get()) {
        question->SetActive(true);
        if (auto* text = question->GetComponentInChildren<Engine::Text>()) text->SetText(UseDescription);
    }
}

void QuickSlotsUIController::Confirm(bool state) {
    if (auto* question = confirmation.Get()) question->SetActive(false);
    // The index is taken and reset before any early return, so a refusal also discards it and one
    // question leads to at most one use.
    const auto index = pendingUse_;
    pendingUse_.reset();
    auto* manager = QuickSlotsManager::Instance();
    auto* model = manager ? manager->Model() : nullptr;
    if (!state || !index || !model) return;
    // Read at the answer, not at the press: if the slot's item changed while the question was
    // open, the new item is used.
    const ItemRecordPtr entry = model->GetRecordIndex(*index);
    if (!entry) return;
    for (const auto& stack : InventoryStacks(entry->Id())) {
        // The bar's own entry may be a zero-count placeholder, which is why the inventory is
        // searched instead. With stacks of 0, 3 and 5 the one holding 3 is used.
        if (stack->Count() <= 0) continue;
        if (auto* menu = Game::UI::ContextMenuController::Instance()) menu->Use(stack);
        return;
    }
}

void QuickSlotsUIController::RemoveSlot(const ItemRecordPtr& inventoryRecord) {
    if (!inventoryRecord) return;
    auto* manager = QuickSlotsManager::Instance();
    auto* model = manager ? manager->Model() : nullptr;
    if (!model) return;
    // Matches by item id, so any stack of the item clears its view; the model's index is used
    // directly as the view position.
    for (std::size_t i = 0; i < model->AvailableSlots().size(); ++i) {
        const auto& entry = model->AvailableSlots()[i];
        if (entry && entry->Id() == inventoryRecord->Id()) RemoveSlot(static_cast<std::int32_t>(i));
    }
}

void QuickSlotsUIController::RemoveSlot(std::int32_t position) {
    if (position < 0 || position >= static_cast<std::int32_t>(views_.size())) return;
    ClearSlot(views_[static_cast<std::size_t>(position)].Get());
}

}  // namespace Game::QuickSlots
