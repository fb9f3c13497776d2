/*
 * Binds the save slots to a CloudLoader and relays the player's choice and the save events to it.
 * Initialize builds the slot records and the loader; the methods that forward to the loader do
 * nothing before that. While the component is enabled, UpdateSaveTime puts its stamp into a save
 * that is still open, and SaveOnDatabaseFree runs once that save is committed, so the uploaded
 * database carries the stamp.
 */
#include "Packages/Cloud/CloudLoaderController.h"

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Packages/Cloud/CloudServicesManager.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/core/Ref.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"

namespace Packages::Cloud {

using Game::DataBase::DataBaseManager;
using Patterns::SaveSystems::SaveController;

std::string CloudLoaderController::BuildPath(const std::string& name) {
    return Engine::Paths::PersistentFolder() + "/" + name;
}

void CloudLoaderController::Initialize() {
    std::vector<CloudSaveMeta> slots;
    for (int slot = FirstSlot; slot <= LastSlot; ++slot) {
        const std::string name = DataBaseManager::GetGameDataBaseName(slot);
        // The lambda copies `slot` because it is called long after the loop variable is gone; the
        // one made for slot 3 is true just while GlobalSaveId() returns 3.
        slots.push_back({slot, {{name, BuildPath(name)}}, !SaveController::IsSaveExist(slot), [slot] {
                             return SaveController::GlobalSaveId() == slot;
                         }});
    }
    // A back-end set beforehand wins over the service's; with neither, the loader is built over a
    // null one.
    if (!behaviour_)
        if (auto service = CloudServicesManager::Current()) behaviour_ = service->Behaviour();
    // The loader is shared and can outlive this component, so its callbacks look the component up
    // at each call instead of keeping `this`.
    Engine::Ref<CloudLoaderController> self(this);
    auto retrieve = [self] {
        if (auto* controller = self.Get()) controller->RetrieveAccess();
    };
    auto restore = [self] {
        if (auto* controller = self.Get()) controller->RestoreAccess();
    };
    _cloudLoader = std::make_shared<CloudLoader>(behaviour_, std::move(slots), retrieve, restore);
    initialized_ = true;
    _cloudLoader->FetchFromCloud();
}

bool CloudLoaderController::IsDone() const {
    // Before Initialize the null loader alone would count as done, so initialized_ keeps the
    // start-up waiting. With no back-end and an empty map the result is true right after
    // Initialize; one waiting copy makes it false until the map is empty again.
    return initialized_ && !(behaviour_ && behaviour_->IsLoading()) && (!_cloudLoader || _cloudLoader->IsDone());
}

void CloudLoaderController::RetrieveAccess() { Engine::Debug::Log("RetrieveAccess", this); }
void CloudLoaderController::RestoreAccess() { Engine::Debug::Log("RestoreAccess", this); }

void CloudLoaderController::ApplyFetchedData() {
    if (_cloudLoader) _cloudLoader->ApplyCache();
}

void CloudLoaderController::SkipFetchedData() {
    if (_cloudLoader) _cloudLoader->ClearCache();
}

void CloudLoaderController::SaveOnDatabaseFree() {
    if (_cloudLoader) _cloudLoader->SaveToCloud();
}

void CloudLoaderController::UpdateSaveTime(int /*slot*/) {
    // Written into the save's open transaction: it becomes durable with the save's one commit.
    if (auto prefs = DataBaseManager::DataBasePrefs())
        prefs->WriteKey(SaveTimeKey, Systems::TimeManager::TimeManager::RuntimeTime());
}

void CloudLoaderController::OnEnable() {
    committedToken_ = DataBaseManager::OnDatabaseCommitted().Add(this, &CloudLoaderController::SaveOnDatabaseFree);
    saveToken_ = SaveController::OnSave().Add(this, &CloudLoaderController::UpdateSaveTime);
}

void CloudLoaderController::OnDisable() {
    DataBaseManager::OnDatabaseCommitted().Remove(committedToken_);
    SaveController::OnSave().Remove(saveToken_);
    committedToken_ = saveToken_ = {};
}

}  // namespace Packages::Cloud
