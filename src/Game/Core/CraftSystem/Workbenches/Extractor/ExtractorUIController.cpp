/*
 * Draws the selected extractor's two slots, buttons and progress, and passes the player's actions
 * on to it. Storage events redraw the slots, while OnFrame drives completion, button visibility
 * and the progress display, so crafting moves forward as long as this panel gets frames with an
 * extractor selected. Fill and a drop both end in ReceiveItem, which checks the item and finds the
 * storage it comes from. Take works in the other direction, from the target into the inventory.
 * Nothing about the extractor is cached here: each step asks Selected() again and does nothing if
 * it is null.
 */
#include "Game/Core/CraftSystem/Workbenches/Extractor/ExtractorUIController.h"

#include <cmath>
#include <string>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DropUIModule.h"
#include "Game/Core/CraftSystem/CraftProcessData.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Game/Tips/TipsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::UI {

namespace {
using Game::DataBase::Classes::ItemRecord;
using Patterns::Portable::UI::UISlot::Modules::uGUI::DropUIModule;

const Engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
// Dims the hint icon of an empty slot, so that it is not taken for a real item.
const Engine::Color kDefaultIcon(0.5f, 0.5f, 0.5f, 1.0f);
// Zero alpha hides the image when there is no hint to show either.
const Engine::Color kNoIcon(0.0f, 0.0f, 0.0f, 0.0f);

void Show(Engine::Component* component, bool state) {
    if (component && component->Owner()) component->Owner()->SetActive(state);
}

bool Holds(const std::shared_ptr<Game::Inventory::ItemStorage>& storage) {
    return storage && storage->SlotsCount() > 0;
}
}  // namespace

ExtractorUIController::AdvancedWorkbenchModule* ExtractorUIController::Selected() const {
    ExtractorController* controller = Controller();
    return controller ? controller->SelectedExtractor() : nullptr;
}

void ExtractorUIController::Subscribe() {
    UIControllerParent::Subscribe();
    ExtractorController* controller = Controller();
    if (!controller) return;
    // The extractor may have been selected before this panel began to listen, so the present state
    // is drawn once by hand.
    UpdateExtractor(controller->SelectedExtractor());
    subscribed_ = controller;
    changed_ = controller->OnExtractorChanged.Add(this, &ExtractorUIController::UpdateExtractor);
    sourceUpdated_ = controller->OnSourceStorageUpdated.Add(this, &ExtractorUIController::InitializeSourceSlot);
    sourceDeleted_ = controller->OnSourceStorageDelete.Add(this, &ExtractorUIController::InitializeSourceSlot);
    targetUpdated_ = controller->OnTargetStorageUpdated.Add(this, &ExtractorUIController::InitializeTargetSlot);
    targetDeleted_ = controller->OnTargetStorageDelete.Add(this, &ExtractorUIController::InitializeTargetSlot);
    if (auto* button = takeButton.Get()) take_ = button->OnClick().AddListener(this, [this] { Take(); });
    if (auto* button = fillButton.Get()) fill_ = button->OnClick().AddListener(this, [this] { Fill(); });
}

void ExtractorUIController::Unsubscribe() {
    UIControllerParent::Unsubscribe();
    if (ExtractorController* controller = subscribed_.Get()) {
        controller->OnExtractorChanged.Remove(changed_);
        controller->OnSourceStorageUpdated.Remove(sourceUpdated_);
        controller->OnSourceStorageDelete.Remove(sourceDeleted_);
        controller->OnTargetStorageUpdated.Remove(targetUpdated_);
        controller->OnTargetStorageDelete.Remove(targetDeleted_);
    }
    subscribed_ = nullptr;
    if (auto* button = takeButton.Get()) button->OnClick().RemoveListener(take_);
    if (auto* button = fillButton.Get()) button->OnClick().RemoveListener(fill_);
    // Comes after detaching, so the deselection it causes is no longer reported to this panel.
    CloseUI();
}

void ExtractorUIController::CloseUI() {
    if (AdvancedWorkbenchModule* extractor = Selected()) extractor->DisableWorkbench();
}

void ExtractorUIController::UpdateExtractor(AdvancedWorkbenchModule* extractor) {
    // After a deselection the slots keep what was last drawn.
    if (!extractor) return;
    if (auto* text = panelName.Get()) {
        auto* entity = extractor->Owner() ? extractor->Owner()->GetComponent<Patterns::ECS::GameEntity>() : nullptr;
        text->SetText(entity ? entity->BalanceId() : std::string());
    }
    InitializeSourceSlot();
    InitializeTargetSlot();
}

// The record passed by the event is ignored and the slot is redrawn from the storage, which lets
// updates and deletions share one handler.
void ExtractorUIController::InitializeSourceSlot(const ItemRecordPtr&) {
    AdvancedWorkbenchModule* extractor = Selected();
    if (!extractor) return;
    InitializeSlot(receiverSlot.Get(), extractor->SourceStorage().get(), extractor->ResourceId());
    // Set on every redraw, whether the slot is filled or empty, because a drop is accepted in both
    // cases.
    if (SimpleUISlot* slot = receiverSlot.Get())
        slot->FirstOrCreate<DropUIModule>()->SetHandler([this](DragUIModule* d, SimpleUISlot* s) { HandleDrop(d, s); });
    // The input emptied by hand ends the process.
    if (extractor->ShouldResetCraft()) extractor->ResetData();
}

void ExtractorUIController::InitializeTargetSlot(const ItemRecordPtr&) {
    AdvancedWorkbenchModule* extractor = Selected();
    if (!extractor) return;
    // Zero means no hint. While a process runs, an empty result slot shows what its first recipe
    // will produce.
    std::int32_t icon = 0;
    if (const auto& data = extractor->Data(); data && data->IsInitialized())
        if (const auto pivots = data->CraftingPivots(); pivots && !pivots->empty()) icon = pivots->front()->ResultId;
    InitializeSlot(resultSlot.Get(), extractor->TargetStorage().get(), icon);
}

void ExtractorUIController::InitializeSlot(SimpleUISlot* slot, Game::Inventory::ItemStorage* storage,
                                           std::int32_t defaultIcon) {
    if (!slot) return;
    // Cleared before drawing, because the empty case below sets only the image and would otherwise
    // leave the old count and drag data to chance.
    slot->Clear();
    const auto records = storage ? storage->AllRecords() : std::vector<ItemRecordPtr>{};
    const ItemRecordPtr record = records.empty() ? nullptr : records.front();
    auto* sprites = ::SpriteManager::Instance();
    auto* image = slot->ImageModule();
    // A record with a count of zero is drawn as an empty slot.
    if (record && record->Count() > 0) {
        if (auto* text = slot->TextModule()) {
            text->SetEnabled(true);
            text->SetTextValue(std::to_string(record->Count()));
        }
        if (image) {
            if (sprites) image->SetSpriteValue(sprites->ToSprite(record->Name()));
            image->SetColor(kWhite);
        }
        if (auto* button = slot->ButtonModule()) button->clickData = record;
        // Makes the stack draggable with its record as the payload; an empty slot returns below
        // without this.
        slot->FirstOrCreate<DragUIModule>()->InitializeDrag(record);
        return;
    }
    if (!image) return;
    // Without a sprite manager the sprite is null, though the colour still follows defaultIcon.
    image->SetSpriteValue(defaultIcon != 0 && sprites ? sprites->ToSprite(defaultIcon) : nullptr);
    image->SetColor(defaultIcon != 0 ? kDefaultIcon : kNoIcon);
}

void ExtractorUIController::OnFrame() { UpdateState(Selected()); }

void ExtractorUIController::UpdateState(AdvancedWorkbenchModule* extractor) {
    if (!extractor) return;
    // Runs first, so the buttons and the progress below show the storages after any hand-over.
    extractor->CheckCraftComplete();
    UpdateButtonsState(extractor);
    const bool holds = Holds(extractor->SourceStorage());
    Show(ProgressPanel.Get(), holds);
    // Read only after CheckCraftComplete, which may have replaced the process or ended it.
    const auto& data = extractor->Data();
    if (!holds || !data || !data->IsInitialized() || data->Multiplier < 1 || !ProgressPanel) return;
    const double unit = data->TotalTime().TotalSeconds() / data->Multiplier;
    // The remainder is the time left in the current unit, not in the whole process: with units of
    // 10 seconds and 27 seconds left, 7 are shown out of 10.
    const double left = std::fmod(data->TimeLeft.TotalSeconds(), unit);
    ProgressPanel->UpdateProgress(static_cast<float>(left), static_cast<float>(unit));
}

void ExtractorUIController::UpdateButtonsState(AdvancedWorkbenchModule* extractor) {
    if (!extractor) return;
    Show(takeButton.Get(), Holds(extractor->TargetStorage()));
    // Fill is offered only while the source is empty, so the button never tops up or exchanges a
    // stack; a drop still can.
    Show(fillButton.Get(), !Holds(extractor->SourceStorage()));
}

void ExtractorUIController::Take() {
    AdvancedWorkbenchModule* extractor = Selected();
    // The conditional produces a temporary shared pointer whose life the reference extends, so the
    // storage is held until the method ends.
    const auto& target = extractor ? extractor->TargetStorage() : nullptr;
    const auto records = target ? target->AllRecords() : std::vector<ItemRecordPtr>{};
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    if (records.empty() || !inventory) return;
    // A full inventory refuses the move (logged by the storage): the product stays.
    target->Move(records.front(), *inventory, inventory->MinimalEmptySlotId(), true);
}

void ExtractorUIController::Fill() {
    AdvancedWorkbenchModule* extractor = Selected();
    if (!extractor) return;
    const std::int32_t resource = extractor->ResourceId();
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    // Takes a single matching stack; smaller stacks elsewhere in the inventory are not gathered
    // together.
    ItemRecordPtr record =
        inventory ? inventory->FilteredRecord([resource](const ItemRecord& r) { return r.Id() == resource; }) : nullptr;
    if (record) {
        ReceiveItem(record);
        return;
    }
    // Also reached when there is no inventory storage at all, since record is null in that case
    // too.
    if (auto* tips = Game::Tips::TipsManager::Instance())
        tips->AddTip(std::string(MissingTip) + ItemRecord::Builder::CreateRecord(resource, 1)->Name(), 3.0f, 1);
}

void ExtractorUIController::ReceiveItem(const ItemRecordPtr& record) {
    AdvancedWorkbenchModule* extractor = Selected();
    // An item without a recipe here is turned away before any storage is touched.
    if (!extractor || !record || !extractor->CanTransfer(record)) return;
    auto* registry = Game::Inventory::ItemStorageController::Instance();
    // The record may lie in any storage the registry knows, not just the inventory, so its holder
    // is looked up; ItemMoved needs it to take the stack out.
    auto storage = registry ? registry->GetStorage(record) : nullptr;
    if (!storage) {
        Engine::Debug::LogError("record no storage " + record->ToString(), this);
        return;
    }
    extractor->ItemMoved(*storage, record);
    // Both slots are redrawn because the new process can also change the hint icon in the result
    // slot.
    UpdateExtractor(Selected());
}

void ExtractorUIController::HandleDrop(DragUIModule* drag, SimpleUISlot*) {
    // The pointer form of any_cast returns null for a payload of another type instead of throwing,
    // so a foreign drag ends up as no record.
    const auto* record = drag ? std::any_cast<ItemRecordPtr>(&drag->Data()) : nullptr;
    if (!record || !*record) Engine::Debug::Log("[Item Receiver UI Controller] -> UpdateButtons All", this);
    if (!Selected()) {
        Engine::Debug::LogError("[ItemReceiverUIController] -> No Active Receiver", this);
        return;
    }
    // An empty payload has only been logged by now; this check is what keeps it from going
    // further.
    if (record && *record) ReceiveItem(*record);
}

}  // namespace Game::UI
