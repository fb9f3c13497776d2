/*
 * Moves slot files between the device and the cloud back-end, guided by the list of save metadata.
 * A load either writes the answer at once (LoadFromCloud) or keeps it in _receivedData
 * (FetchFromCloud) until ApplyCache() writes it or ClearCache() drops it. Both routes end in
 * WriteData(), which examines the bytes and replaces the slot file between the two access
 * callbacks. SaveToCloud() goes the other way and uploads snapshots of the files on disk.
 */
#include "Packages/Cloud/CloudLoader.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "Packages/Cloud/CloudCopyCheck.h"
#include "engine/io/Files.h"
#include "engine/log/Debug.h"

namespace Packages::Cloud {

namespace {

constexpr const char* NotInitialized = "[CloudSavesController] CloudBehaviour Not Initialized";

class DirectoryNotFound : public std::runtime_error {
public:
    explicit DirectoryNotFound(const std::string& path)
        : std::runtime_error("DirectoryNotFound: could not find the folder of '" + path + "'") {}
};

// The temporary file a fetched copy is examined in, beside its target.
std::string ScratchFor(const std::string& path) { return path + ".check"; }

}  // namespace

CloudLoader::Statistics& CloudLoader::Stats() {
    static Statistics stats;
    return stats;
}

CloudLoader::CloudLoader(std::shared_ptr<ICloudBehaviour> cloudBehaviour, std::vector<CloudSaveMeta> saveMetaData,
                         std::function<void()> retrieveAccess, std::function<void()> revertAccess)
    : _cloudBehaviour(std::move(cloudBehaviour)),
      _saveMetaData(std::move(saveMetaData)),
      _retrieveAccess(std::move(retrieveAccess)),
      _revertAccess(std::move(revertAccess)) {
    // The lambda captures nothing and raises the class-wide event, so it does not depend on this
    // loader's lifetime; the token lets the destructor end the forwarding, which would otherwise
    // be doubled by the next loader on the same back-end.
    if (_cloudBehaviour)
        forwarder_ = _cloudBehaviour->OnStateChanged().Add([](bool state) { OnStateChanged.Raise(state); });
}

CloudLoader::~CloudLoader() {
    if (_cloudBehaviour) _cloudBehaviour->OnStateChanged().Remove(forwarder_);
}

void CloudLoader::FetchFromCloud() {
    for (const CloudSaveMeta& meta : _saveMetaData)
        if (meta.HaveToLoad)
            for (const CloudDataEntity& file : meta.Files) LoadCloudData(file.Name, true);
}

void CloudLoader::LoadFromCloud() {
    for (const CloudSaveMeta& meta : _saveMetaData)
        if (meta.HaveToLoad)
            for (const CloudDataEntity& file : meta.Files) LoadCloudData(file.Name, false);
}

// `isFetch` decides what happens to the answer: true keeps it for ApplyCache(), false writes it to
// the slot file.
void CloudLoader::LoadCloudData(const std::string& key, bool isFetch) {
    if (!_cloudBehaviour || !_cloudBehaviour->IsReady()) {
        Engine::Debug::Log(NotInitialized);
        return;
    }
    Engine::Debug::Log("[CloudSavesLoader] Load Cloud Data");
    // The answer may arrive after the loader is gone, so the callback holds it weakly and then
    // drops the result. This needs a loader owned by a shared_ptr; otherwise the weak pointer is
    // empty from the start.
    std::weak_ptr<CloudLoader> self = weak_from_this();
    _cloudBehaviour->LoadData(key, [self, isFetch](CloudResultData result) {
        auto loader = self.lock();
        if (!loader) return;
        if (isFetch)
            loader->ProcessFetchedData(result);
        else
            loader->ApplyReceivedData(result);
    });
}

void CloudLoader::ProcessFetchedData(const CloudResultData& result) {
    Engine::Debug::Log("[CloudSavesLoader] ProcessFetchedData");
    if (result.IsSuccess) {
        const auto path = GetPath(result.Name);
        // The name must belong to a listed slot file, because its path also decides where the
        // scratch file goes.
        std::string problem =
            path ? CloudCopyCheck::Problem(result.Data, ScratchFor(*path)) : std::string("no slot file has that name");
        if (problem.empty()) {
            _receivedData[result.Name] = result.Data;
            Stats().fetched.emplace_back(result.Name, result.Data.size());
        } else {
            // A rejected copy also removes an earlier accepted one of the same name, so
            // ApplyCache() cannot write an outdated copy in its place.
            _receivedData.erase(result.Name);
            Engine::Debug::LogError("[CloudSavesLoader] The cloud copy " + result.Name + " (" +
                                    std::to_string(result.Data.size()) + " bytes) is set aside: " + problem);
        }
    }
    // Raised once per answer, failed ones included, and tells whether any copy is waiting, not
    // whether this one was good: with one file already kept, a failed second answer still raises
    // true.
    OnFetchingStatusChanged.Raise(!_receivedData.empty());
}

void CloudLoader::ApplyReceivedData(const CloudResultData& result) {
    Engine::Debug::Log("[CloudSavesLoader] Data Received");
    if (result.IsSuccess) WriteData(result.Name, result.Data);
}

void CloudLoader::ApplyCache() {
    // A copy of the map: writing may log, and a log listener may reach the loader.
    const auto waiting = _receivedData;
    // WriteData() logs a refused copy and returns, so the remaining files still get their turn;
    // the cache is emptied afterwards whatever the outcome.
    for (const auto& [key, data] : waiting) WriteData(key, data);
    ClearCache();
}

void CloudLoader::ClearCache() {
    _receivedData.clear();
    OnFetchingStatusChanged.Raise(false);
}

// The first entry with the name wins, so file names should be unique across all the metadata.
std::optional<std::string> CloudLoader::GetPath(const std::string& key) const {
    for (const CloudSaveMeta& meta : _saveMetaData)
        for (const CloudDataEntity& file : meta.Files)
            if (file.Name == key) return file.Path;
    return std::nullopt;
}

void CloudLoader::WriteData(const std::string& key, const Bytes& data) {
    if (key.empty()) {
        Engine::Debug::LogError("[CloudSavesLoader] Key cant be null");
        return;
    }
    // An empty answer leaves the slot file alone and is passed over before the access callbacks
    // run.
    if (data.empty()) return;
    // From here on each return is preceded by _revertAccess, on success and on failure alike; a
    // new early return has to keep that pairing.
    if (_retrieveAccess) _retrieveAccess();
    const auto path = GetPath(key);
    std::string problem;
    if (!path) {
        // The examination is repeated here because LoadFromCloud() arrives without passing
        // ProcessFetchedData(), and a fetched copy may have waited a while.
        problem = "no slot file has that name";
    } else if (problem = CloudCopyCheck::Problem(data, ScratchFor(*path)); problem.empty()) {
        Engine::Debug::Log("[CloudSavesLoader] Write data: " + key + " " + std::to_string(data.size()) + " " + *path);
        std::string error;
        if (CloudCopyCheck::WriteReplacing(*path, data, error)) {
            if (_revertAccess) _revertAccess();
            ++Stats().restored;
            Engine::Debug::Log("[CloudSavesLoader] Fetched data written. " + key + " " + std::to_string(data.size()));
            return;
        }
        problem = error;
    }
    if (_revertAccess) _revertAccess();
    Engine::Debug::LogError("[CloudSavesLoader] The cloud copy " + key + " was not written: " + problem);
}

void CloudLoader::SaveToCloud() {
    if (!_cloudBehaviour || !_cloudBehaviour->IsReady()) {
        Engine::Debug::Log(NotInitialized);
        return;
    }
    for (const CloudSaveMeta& meta : _saveMetaData) {
        if (!meta.ShouldSave()) continue;
        for (const CloudDataEntity& file : meta.Files) {
            const std::string folder = std::filesystem::path(file.Path).parent_path().string();
            // The exception object is only logged, not thrown, so one missing folder does not keep
            // the other files from being uploaded.
            if (!Engine::Files::DirectoryExists(folder)) {
                Engine::Debug::LogException(DirectoryNotFound(file.Path));
                continue;
            }
            // A slot that has no file yet is normal and is skipped without a message.
            if (!Engine::Files::Exists(file.Path)) continue;
            std::string error;
            // A snapshot is taken because the game may have this database open with a save under
            // way; a plain read could catch it half written.
            auto bytes = CloudCopyCheck::Snapshot(file.Path, error);
            if (!bytes) {
                Engine::Debug::LogError("[CloudSavesLoader] Cannot read " + file.Path + " for the cloud: " + error);
                continue;
            }
            Engine::Debug::Log("[CloudSavesLoader] -> SaveGameFiles " + file.Name + " " +
                               std::to_string(bytes->size()));
            // Counted before the hand-over, so the statistics show uploads started, not uploads
            // the back-end confirmed.
            ++Stats().uploads;
            Stats().lastUploadName = file.Name;
            Stats().lastUploadBytes = bytes->size();
            _cloudBehaviour->SaveData(file.Name, *bytes);
        }
    }
}

}  // namespace Packages::Cloud
