/*
 * Gives the panel one fixed set of events while the extractor behind them changes. Each selection
 * change moves two relays from the old storages to the new ones, then records the extractor, then
 * announces it. Unsubscribing and destruction run the same path with null, which leaves no relay
 * behind.
 */
#include "Game/Core/CraftSystem/Workbenches/Extractor/ExtractorController.h"

#include "Game/Core/CraftSystem/Workbenches/WorkbenchController.h"

namespace Game::UI {

void ExtractorController::Inject() {
    if (!workbenchController) workbenchController = Game::Craft::Workbenches::WorkbenchController::Instance();
}

void ExtractorController::Subscribe() {
    if (auto* benches = workbenchController.Get()) {
        // Remembers the controller actually subscribed to, so the token goes back to that one even
        // if workbenchController is set anew.
        subscribed_ = benches;
        changed_ = benches->OnAdvancedWorkbenchChanged.Add(this, &ExtractorController::ProcessWorkbenchChanged);
    }
}

void ExtractorController::Unsubscribe() {
    if (auto* benches = subscribed_.Get()) benches->OnAdvancedWorkbenchChanged.Remove(changed_);
    subscribed_ = nullptr;
    ProcessWorkbenchChanged(nullptr);
}

void ExtractorController::OnDestroyed() {
    // The storages outlive this controller: their relays go with it.
    CreateStorages(nullptr);
}

void ExtractorController::ProcessWorkbenchChanged(AdvancedWorkbenchModule* extractor) {
    // Storages and selection are set before the event, because the panel's handlers ask for
    // SelectedExtractor() and do not rely on the argument alone.
    CreateStorages(extractor);
    selectedExtractor = extractor;
    OnExtractorChanged.Raise(extractor);
}

void ExtractorController::CreateStorages(AdvancedWorkbenchModule* extractor) {
    SetStorage(source_, _sourceStorage, extractor ? extractor->SourceStorage() : nullptr, OnSourceStorageUpdated,
               OnSourceStorageDelete);
    SetStorage(target_, _targetStorage, extractor ? extractor->TargetStorage() : nullptr, OnTargetStorageUpdated,
               OnTargetStorageDelete);
}

void ExtractorController::SetStorage(Relay& relay, StoragePtr& field, const StoragePtr& storage,
                                     Engine::Event<const ItemRecordPtr&>& updated,
                                     Engine::Event<const ItemRecordPtr&>& deleted) {
    // Must come before relay is overwritten, since it holds the only tokens for the old storage.
    if (relay.storage) {
        relay.storage->OnRecordUpdated.Remove(relay.updated);
        relay.storage->OnRecordDelete.Remove(relay.deleted);
    }
    relay = {storage, {}, {}};
    field = storage;
    if (!storage) return;
    // The lambda holds a reference to an event that is a member of this controller, so it must not
    // outlive it.
    relay.updated = storage->OnRecordUpdated.Add(this, [&updated](const ItemRecordPtr& r) { updated.Raise(r); });
    relay.deleted = storage->OnRecordDelete.Add(this, [&deleted](const ItemRecordPtr& r) { deleted.Raise(r); });
}

}  // namespace Game::UI
