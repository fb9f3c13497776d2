#include "Packages/Cloud/CloudLoaderController.h"

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/core/Ref.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "platform/SavedGames/ScriptedSavedGames.h"

namespace Packages::Cloud {

std::string CloudLoaderController::BuildPath(const std::string& name) {
    return Engine::Paths::PersistentFolder() + "/" + name;
}

void CloudLoaderController::Initialize() {
    _saveMetaData.clear();
    for (int slot = FirstSlot; slot <= LastSlot; ++slot) {
        const std::string name = Game::DataBase::DataBaseManager::GetGameDataBaseName(slot);
        _saveMetaData.push_back(
            {slot, {{name, BuildPath(name)}}, !Patterns::SaveSystems::SaveController::IsSaveExist(slot)});
    }
    _initialized = true;
    FetchFromCloud();
}

void CloudLoaderController::FetchFromCloud() {
    for (const CloudSaveMeta& meta : _saveMetaData)
        if (meta.HaveToLoad)
            for (const CloudDataEntity& file : meta.Files) LoadCloudData(file.Name);
}

void CloudLoaderController::LoadCloudData(const std::string& key) {
    auto client = Platform::SavedGamesPlatform::Current();
    if (!client || !client->IsReady()) {
        Engine::Debug::Log("[CloudSavesController] CloudBehaviour Not Initialized", this);
        return;
    }
    Engine::Debug::Log("[CloudSavesLoader] Load Cloud Data", this);
    ++_requestCount;
    // The answer may come after this component is gone: it is dropped then.
    Engine::Ref<CloudLoaderController> self(this);
    client->Load(key, [self, key](std::optional<Platform::SavedGameBytes> data) {
        if (self) self->ProcessFetchedData(key, std::move(data));
    });
}

void CloudLoaderController::ProcessFetchedData(const std::string& key, std::optional<Platform::SavedGameBytes> data) {
    --_requestCount;
    if (!data) return;  // could not be opened or read
    Engine::Debug::Log("[CloudSavesLoader] ProcessFetchedData", this);
    if (!data->empty()) _receivedData[key] = std::move(*data);
}

}  // namespace Packages::Cloud
