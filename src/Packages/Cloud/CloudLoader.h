#pragma once
// Keeps a cloud copy of each save slot's game database: fetches the copies of slots missing on the
// device (they wait in a map for the player's decision), writes them on request, and uploads the
// current slot's database after a committed save.
//
// Copies are outside input: a fetched copy that is no usable slot database (CloudCopyCheck) is
// logged as an error with its name and dropped, so only good copies wait; WriteData checks again
// and replaces the file all or nothing. An upload hands the committed state of the slot to the
// back-end (CloudCopyCheck::Snapshot), never a file a save may be writing.
//
// Back-end answers that arrive after the loader is gone are dropped.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Packages/Cloud/CloudSaveMeta.h"
#include "Packages/Cloud/ICloudBehaviour.h"
#include "engine/events/Event.h"

namespace Packages::Cloud {

class CloudLoader : public std::enable_shared_from_this<CloudLoader> {
public:
    using Bytes = std::vector<std::uint8_t>;

    CloudLoader(std::shared_ptr<ICloudBehaviour> cloudBehaviour, std::vector<CloudSaveMeta> saveMetaData,
                std::function<void()> retrieveAccess, std::function<void()> revertAccess);
    ~CloudLoader();
    CloudLoader(const CloudLoader&) = delete;
    CloudLoader& operator=(const CloudLoader&) = delete;

    // True while fetched data waits.
    static inline Engine::Event<bool> OnFetchingStatusChanged;
    // The back-end's state changes.
    static inline Engine::Event<bool> OnStateChanged;

    bool IsDone() const { return _receivedData.empty(); }
    void FetchFromCloud();
    void LoadFromCloud();
    void LoadCloudData(const std::string& key, bool isFetch);
    void ProcessFetchedData(const CloudResultData& result);
    void ApplyReceivedData(const CloudResultData& result);
    void ApplyCache();
    void ClearCache();
    void WriteData(const std::string& key, const Bytes& data);
    std::optional<std::string> GetPath(const std::string& key) const;
    void SaveToCloud();

    const std::vector<CloudSaveMeta>& SaveMetaData() const { return _saveMetaData; }
    const std::map<std::string, Bytes>& ReceivedData() const { return _receivedData; }

    // What the loaders of this run did, for the session's summary.
    struct Statistics {
        std::vector<std::pair<std::string, std::size_t>> fetched;  // good copies offered: name, bytes
        int restored = 0;                                          // copies written to the device
        int uploads = 0;
        std::string lastUploadName;
        std::size_t lastUploadBytes = 0;
    };
    static Statistics& Stats();
    static void ResetStats() { Stats() = {}; }

private:
    std::shared_ptr<ICloudBehaviour> _cloudBehaviour;
    std::vector<CloudSaveMeta> _saveMetaData;
    std::function<void()> _retrieveAccess, _revertAccess;
    std::map<std::string, Bytes> _receivedData;
    Engine::EventToken forwarder_;
};

}  // namespace Packages::Cloud
