#pragma once
// The start-up operation of the cloud copies, and their upload during play.
//
// Initialize() describes the slots 1 to 4 by their game-database files, builds the CloudLoader over
// the cloud service's back-end and fetches the copy of each slot file missing on the device. Not
// signed in, each request only logs "[CloudSavesController] CloudBehaviour Not Initialized".
// IsDone() holds once Initialize ran, the back-end has no load open and no fetched copy waits for
// the player (ApplyFetchedData writes them, SkipFetchedData drops them).
//
// While enabled: after every committed save (DataBaseManager::OnDatabaseCommitted) the current
// slot's database goes to the cloud, and every save (SaveController::OnSave, before the save's one
// commit) stamps the game clock under the slot key "SaveTime". The object must outlive the start-up
// scene for the uploads to happen during play.
#include <memory>
#include <string>
#include <vector>

#include "Architecture/Common/InitOperation.h"
#include "Packages/Cloud/CloudLoader.h"
#include "Packages/Cloud/CloudSaveMeta.h"

namespace Packages::Cloud {

class CloudLoaderController : public CodeLinked::ApplicationLoaders::InitOperation {
public:
    static constexpr int FirstSlot = 1;
    static constexpr int LastSlot = 4;
    static constexpr const char* SaveTimeKey = "SaveTime";

    void Initialize() override;
    bool IsDone() const override;

    // The persistent data folder + "/" + name.
    static std::string BuildPath(const std::string& name);

    void RetrieveAccess();
    void RestoreAccess();
    void ApplyFetchedData();
    void SkipFetchedData();
    void SaveOnDatabaseFree();
    void UpdateSaveTime(int slot);

    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<CloudLoader>& Loader() const { return _cloudLoader; }
    // A back-end to use instead of the cloud service's (set before Initialize).
    void SetBehaviour(std::shared_ptr<ICloudBehaviour> behaviour) { behaviour_ = std::move(behaviour); }

private:
    std::shared_ptr<CloudLoader> _cloudLoader;
    std::shared_ptr<ICloudBehaviour> behaviour_;
    bool initialized_ = false;
    Engine::EventToken committedToken_, saveToken_;
};

}  // namespace Packages::Cloud
