#pragma once
// The start-up operation that fetches the cloud copies of save slots missing on the device.
//
// Initialize() describes the slots 1 to 4 by their game-database files and asks the platform's saved
// games (Platform::SavedGamesPlatform) for the copy of each missing file. Not signed in, each request
// only logs "[CloudSavesController] CloudBehaviour Not Initialized". IsDone() holds once Initialize
// ran and no request is open: at once when every slot is on the device or nothing is asked.
//
// A non-empty copy waits in FetchedData() for the restore offer; nothing is written to the device
// here. A copy of no bytes, or one that cannot be opened, ends its request without an entry.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Architecture/Common/InitOperation.h"
#include "Packages/Cloud/CloudSaveMeta.h"
#include "platform/SavedGames/ISavedGamesClient.h"

namespace Packages::Cloud {

class CloudLoaderController : public CodeLinked::ApplicationLoaders::InitOperation {
public:
    static constexpr int FirstSlot = 1;
    static constexpr int LastSlot = 4;

    void Initialize() override;
    bool IsDone() const override { return _initialized && _requestCount == 0; }

    // The persistent data folder + "/" + name.
    static std::string BuildPath(const std::string& name);

    const std::vector<CloudSaveMeta>& SaveMetaData() const { return _saveMetaData; }
    // Fetched copies by saved-game name.
    const std::map<std::string, Platform::SavedGameBytes>& FetchedData() const { return _receivedData; }
    int OpenRequests() const { return _requestCount; }

private:
    void FetchFromCloud();
    void LoadCloudData(const std::string& key);
    void ProcessFetchedData(const std::string& key, std::optional<Platform::SavedGameBytes> data);

    std::vector<CloudSaveMeta> _saveMetaData;
    std::map<std::string, Platform::SavedGameBytes> _receivedData;
    int _requestCount = 0;
    bool _initialized = false;
};

}  // namespace Packages::Cloud
