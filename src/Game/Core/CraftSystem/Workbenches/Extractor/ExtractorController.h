#pragma once
// The selected extractor (a scene controller without model): follows the workbench controller's
// OnAdvancedWorkbenchChanged while subscribed, and relays the selected extractor's two storages.
//
// - ProcessWorkbenchChanged(extractor or none): CreateStorages, SelectedExtractor, OnExtractorChanged.
// - CreateStorages: the extractor's source and target storages (none for none). Setting a storage
//   first removes the relays from the previous one: its OnRecordUpdated goes on as
//   OnSourceStorageUpdated / OnTargetStorageUpdated, its OnRecordDelete as OnSource/TargetStorageDelete.
// - Unsubscribing detaches from the workbench controller and deselects.
// `workbenchController` is set in the scene, else the workbench controller's instance.
#include <memory>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/Core/CraftSystem/Workbenches/Extractor/AdvancedWorkbenchModule.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Craft::Workbenches {
class WorkbenchController;
}

namespace Game::UI {

class ExtractorController : public Architecture::Core::Controller::ControllerMono<> {
public:
    using AdvancedWorkbenchModule = Game::Craft::Workbenches::AdvancedWorkbenchModule;
    using StoragePtr = std::shared_ptr<Game::Inventory::ItemStorage>;
    using ItemRecordPtr = Game::Inventory::ItemRecordPtr;

    Engine::Ref<Game::Craft::Workbenches::WorkbenchController> workbenchController;  // scene data

    Engine::Event<AdvancedWorkbenchModule*> OnExtractorChanged;
    Engine::Event<const ItemRecordPtr&> OnSourceStorageUpdated;
    Engine::Event<const ItemRecordPtr&> OnSourceStorageDelete;
    Engine::Event<const ItemRecordPtr&> OnTargetStorageUpdated;
    Engine::Event<const ItemRecordPtr&> OnTargetStorageDelete;

    AdvancedWorkbenchModule* SelectedExtractor() const { return selectedExtractor.Get(); }
    const StoragePtr& SourceStorage() const { return _sourceStorage; }
    const StoragePtr& TargetStorage() const { return _targetStorage; }

    void ProcessWorkbenchChanged(AdvancedWorkbenchModule* extractor);
    void CreateStorages(AdvancedWorkbenchModule* extractor);
    void TargetStorageUpdate(const ItemRecordPtr& record) { OnTargetStorageUpdated.Raise(record); }

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroyed() override;

private:
    struct Relay {
        StoragePtr storage;
        Engine::EventToken updated, deleted;
    };
    void SetStorage(Relay& relay, StoragePtr& field, const StoragePtr& storage,
                    Engine::Event<const ItemRecordPtr&>& updated, Engine::Event<const ItemRecordPtr&>& deleted);

    Engine::Ref<AdvancedWorkbenchModule> selectedExtractor;
    StoragePtr _sourceStorage;
    StoragePtr _targetStorage;
    Relay source_, target_;
    Engine::EventToken changed_;
    Engine::Ref<Game::Craft::Workbenches::WorkbenchController> subscribed_;
};

ENGINE_TYPE(ExtractorController, "Game.UI.ExtractorController")
    .Implements<Architecture::Core::Controller::IController>();

}  // namespace Game::UI
