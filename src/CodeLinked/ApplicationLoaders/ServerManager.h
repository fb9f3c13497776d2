#pragma once
// Where the packaged content lies, whether a save slot has been chosen (the start-up's save-slot
// gate), and the download address of a stored file from its metadata.
#include <functional>
#include <string>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "engine/routines/Routine.h"

namespace CodeLinked::ApplicationLoaders {

class ServerManager : public Patterns::Portable::Singletons::SingletonMono<ServerManager> {
public:
    static constexpr const char* OS = "Android";
    static constexpr const char* BUNDLE_INDIFICATOR = "com.Quarrelwick.cinderfell";

    // The address of the packaged assets (the same value as ApplicationSpecifiedPath).
    static std::string ActiveServer();
    // ActiveServer is not empty and a save slot has been chosen (GlobalSaveId is not 99).
    static bool IsInited();

    // Chooses the save slot for the run (SaveController::SetGlobalSaveId).
    void Initialize(int id);
    // Logs "[ServerManager] IsInitialized True|False", then "[ServerManager] ActiveServer " + the address.
    void ToConsole() const;

    // "jar:file://" + the application data folder + "!/assets/": the content base every content
    // loader puts in front of its file names. Never fails.
    static std::string ApplicationSpecifiedPath();

    // Resolves the download address of the file whose metadata lies at filePath, as a routine on the
    // ServerManager scene singleton: the metadata text is downloaded (progress and error passed
    // through), read as StorageObjectMetadata, and OnFinalPath receives DownloadLink(filePath, its
    // downloadTokens). An empty reply logs "[BundlesLoader] -> Data Lost!", an unreadable one
    // "[BundlesLoader] -> Data damaged! \n" + the reply; OnFinalPath is then not called. Every address
    // takes this step, the packaged assets' too (a local run's storage stand-in serves their
    // metadata). Without an error callback a failed request logs its error and filePath as errors.
    static void GetDownloadingURLAsync(const std::string& filePath, std::function<void(const std::string&)> OnFinalPath,
                                       std::function<void(float)> progress = {},
                                       std::function<void(const std::string&)> error = {});

    // GetDownloadingURLAsync as a routine the caller runs.
    static Engine::Routine GetDownloadingUrlEnum(std::string filePath,
                                                 std::function<void(const std::string&)> OnFinalPath,
                                                 std::function<void(float)> progress = {},
                                                 std::function<void(const std::string&)> error = {});

    // filePath + "?alt=media&token=" + the token, percent-escaped; "&" in place of "?" when filePath
    // already holds a query.
    static std::string DownloadLink(const std::string& filePath, const std::string& token);

private:
    static Engine::Routine MetadataDownload(std::string filePath, std::function<void(const std::string&)> OnFinalPath,
                                            std::function<void(float)> progress,
                                            std::function<void(const std::string&)> error);
};

}  // namespace CodeLinked::ApplicationLoaders
