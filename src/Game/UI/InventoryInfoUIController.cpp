/*
 * Opens a detail row inside the inventory grid by spawning pooled cells among the slot views. A
 * selection event from the grid reaches CreateInfoSlot, which first removes the old row, then
 * works out the insert position and fills the middle cell from the selected record. Every spawned
 * cell is remembered in spawnedInfoSlot, and DespawnInfoSlot uses that list to return them to the
 * pool. Disabling stops the listening and closes the row.
 */
#include "Game/UI/InventoryInfoUIController.h"

#include <any>

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/DescriptionUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SpawnerUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/UI/ContextMenuController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryUIController.h"
#include "Systems/Localization/LocalizationController.h"
#include "Systems/Localization/LocalizationHelper.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI {

namespace {
using Game::Inventory::ItemRecordPtr;
using Patterns::Portable::UI::UISlot::ButtonUIModule;
using Patterns::Portable::UI::UISlot::DescriptionUIModule;
using Patterns::Portable::UI::UISlot::TextUIModule;
using Patterns::Portable::UI::UISlot::UIModulesHandler;
using Patterns::Portable::UI::UISlot::Modules::SlotSpawner;
using Patterns::Portable::UI::UISlot::Modules::SpawnerUIModule;
const Engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
}  // namespace

// Builds the cell bottom up: the child objects come first, then the modules are added and Reset on
// a complete hierarchy. The spawner sits on "Actions" and copies the "Action" object next to it,
// so spawned buttons and their template have different parents.
Engine::SceneObject* InventoryInfoUIController::CreateInfoTemplate(Engine::SceneObject& parent) {
    Engine::SceneObject* cell = Engine::CreateChild(parent, "InfoCell");
    cell->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.1f, 0.1f, 0.1f, 0.9f));
    cell->AddComponent<Engine::Button>();
    Engine::CreateChild(*cell, "Name")->AddComponent<Engine::Text>();
    auto* description = Engine::CreateChild(*cell, "Description")->AddComponent<Engine::Text>();
    Engine::SceneObject* actions = Engine::CreateChild(*cell, "Actions");
    // The action button's template, kept inactive beside the spawned buttons' root.
    Engine::SceneObject* action = Engine::CreateChild(*cell, "Action");
    action->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.3f, 0.5f, 0.3f, 1.0f));
    action->AddComponent<Engine::Button>();
    Engine::CreateChild(*action, "Label")->AddComponent<Engine::Text>();
    action->AddComponent<Patterns::Portable::UI::UISlot::ImageUIModule>()->Reset();
    action->AddComponent<TextUIModule>()->Reset();
    action->AddComponent<ButtonUIModule>()->Reset();
    auto* handler = action->AddComponent<Patterns::Portable::UI::UISlot::SimpleUISlot>();
    handler->Reset();
    action->SetActive(false);
    auto* spawner = actions->AddComponent<SlotSpawner>();
    spawner->Initialize(&actions->GetTransform(), handler);

    cell->AddComponent<Patterns::Portable::UI::UISlot::ImageUIModule>()->Reset();
    cell->AddComponent<TextUIModule>()->Reset();
    cell->AddComponent<ButtonUIModule>()->Reset();
    auto* describe = cell->AddComponent<DescriptionUIModule>();
    describe->Reset();
    // Set after Reset so this explicit choice stands; the cell has several texts below it, and
    // this one is the description rather than the name.
    describe->Description = description;
    cell->AddComponent<SpawnerUIModule>()->_slotSpawner = spawner;
    cell->AddComponent<Patterns::Portable::UI::UISlot::SimpleUISlot>()->Reset();
    // Only the copies made by SpawnCell are meant to be seen, so the source object stays inactive.
    cell->SetActive(false);
    return cell;
}

Engine::SceneObject* InventoryInfoUIController::CreateEmptyTemplate(Engine::SceneObject& parent) {
    Engine::SceneObject* blank = Engine::CreateChild(parent, "EmptyCell");
    blank->SetActive(false);
    return blank;
}

void InventoryInfoUIController::OnCreate() {
    // A grid that is already assigned is kept, which also lets OnEnable call this again without
    // harm.
    if (_inventoryUIController) return;
    if (auto* ui = GameUIManager::Instance())
        _inventoryUIController = ui->GetControllerRecursive<InventoryUIController>();
}

void InventoryInfoUIController::OnEnable() {
    // Second chance for the lookup, in case the UI manager or the grid did not exist yet at
    // creation.
    if (!_inventoryUIController) OnCreate();
    // Remembers the grid actually subscribed to, so OnDisable removes the listener from that one
    // even if _inventoryUIController is reassigned meanwhile.
    listened_ = _inventoryUIController;
    if (auto* grid = listened_.Get())
        selection_ = grid->OnSetSlotChanged.Add(this, [this](SimpleUISlot* slot) { CreateInfoSlot(slot); });
}

void InventoryInfoUIController::OnDisable() {
    if (auto* grid = listened_.Get()) grid->OnSetSlotChanged.Remove(selection_);
    listened_ = nullptr;
    DespawnInfoSlot();
}

// Returns null when the template or root is absent or the pool yields nothing. Otherwise the cell
// is moved to the given position and recorded for removal.
Engine::SceneObject* InventoryInfoUIController::SpawnCell(Engine::SceneObject* prefab, int siblingIndex) {
    if (!prefab || !_rootTransform) return nullptr;
    Engine::SceneObject* cell =
        Patterns::Pool::SmartPool::Instance()->Spawn(prefab, &_rootTransform->GetTransform(), Engine::Vector3(1, 1, 1));
    if (!cell) return nullptr;
    cell->GetTransform().SetSiblingIndex(siblingIndex);
    spawnedInfoSlot.emplace_back(cell);
    return cell;
}

InventoryInfoUIController::SimpleUISlot* InventoryInfoUIController::InfoCellSlot() const { return infoCell_.Get(); }

void InventoryInfoUIController::CreateInfoSlot(SimpleUISlot* activeInventory) {
    // Must come before the sibling index is read: an open row shifts the slots behind it. With a
    // row inserted at 5, the slot normally at 7 sits at 12 and would give the wrong insert
    // position.
    DespawnInfoSlot();
    if (!activeInventory || !_rootTransform) return;
    // Only an item slot opens a row: any other selected view (the slot-count view) carries no record.
    const ItemRecordPtr record = InventoryUIController::RecordOf(activeInventory);
    if (!record) {
        Engine::Debug::LogWarning("[InventoryInfoUIController] the selection holds no item record", this);
        return;
    }
    const int sibling = activeInventory->GetTransform().GetSiblingIndex();
    // First position of the next row: sibling 7 gives (7 / 5 + 1) * 5 = 10, and sibling 4, the
    // last of its row, gives 5.
    const int index = (sibling / RowLength + 1) * RowLength;
    // Adds blanks until the insert position exists. With 13 children and index 15, blanks go in at
    // 13, 14 and 15, and the info row then pushes the last one behind itself. A failed spawn gives
    // up, since the child count would never grow and the loop would not end.
    while (index >= _rootTransform->GetTransform().ChildCount())
        if (!SpawnCell(emptySlot.Get(), _rootTransform->GetTransform().ChildCount())) return;
    for (int i = 0; i < RowLength; ++i) {
        if (i != InfoCell) {
            SpawnCell(emptySlot.Get(), index + i);
            continue;
        }
        Engine::SceneObject* object = SpawnCell(infoSlot.Get(), index + i);
        auto* cell = object ? object->GetComponent<SimpleUISlot>() : nullptr;
        if (!cell) continue;
        // Pooled cells are reused, so whatever the last item left behind is removed before
        // filling.
        cell->Clear();
        // Stored before the action button is made, because DespawnInfoSlot finds the spawner to
        // clear through this handle.
        infoCell_ = cell;
        if (auto* text = cell->TextModule()) {
            text->SetTextValue(Systems::Localization::LocalizationHelper::GetItemName(record->Name()));
            text->SetColor(kWhite);
        }
        if (auto* button = cell->ButtonModule())
            button->SetCallback([this](SimpleUISlot*, const std::any&) { DespawnInfoSlot(); });
        if (auto* description = cell->FirstOrCreate<DescriptionUIModule>())
            description->SetDescription(Systems::Localization::LocalizationController::GetValue(
                "Description." + Game::Constants::BalanceConverter::ClearName(record->Name())));
        const auto type = Game::Constants::BalanceConverter::ToItemType(record->Id());
        auto* menu = ContextMenuController::Instance();
        // Leaves only this cell without an action button; the loop goes on and still adds the
        // blanks to its right.
        if (!menu->CanUse(record)) continue;
        auto* spawnerModule = cell->FirstOrCreate<SpawnerUIModule>();
        SlotSpawner* actions = spawnerModule ? spawnerModule->SlotSpawner() : nullptr;
        UIModulesHandler* action = actions ? actions->Spawn() : nullptr;
        if (!action) continue;
        action->Clear();
        if (auto* label = action->Get<TextUIModule>()) {
            label->SetTextValue(menu->GetContextName(record));
            label->SetColor(kWhite);
        }
        // The callback holds its own copy of the record pointer and the type worked out above, so
        // a press acts on the item this row was opened for, whatever is selected by then.
        if (auto* button = action->Get<ButtonUIModule>())
            button->SetCallback(
                [record, type](Patterns::Portable::UI::UISlot::SimpleUISlot*, const std::any&) {
                    ContextMenuController::Instance()->Use(record, type);
                },
                record);
    }
}

void InventoryInfoUIController::DespawnInfoSlot() {
    // Without the pool (the scene is going away) the cells go with their parent.
    if (Patterns::Pool::SmartPool::HasInstance()) {
        // The action button is cleared while the cell is still in use; once back in the pool, the
        // cell could be handed out again with it.
        if (auto* cell = infoCell_.Get())
            if (auto* spawnerModule = cell->Get<SpawnerUIModule>()) spawnerModule->Clear();
        for (auto& cell : spawnedInfoSlot)
            if (cell) Patterns::Pool::SmartPool::Instance()->Despawn(cell.Get());
    }
    // Forgotten even when there was no pool, so a later call doesn't touch the old cells again.
    infoCell_ = nullptr;
    spawnedInfoSlot.clear();
}

}  // namespace Game::UI
