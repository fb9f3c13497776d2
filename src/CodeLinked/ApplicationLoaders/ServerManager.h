#pragma once
// Where the packaged content lies, and the download address of a stored file from its metadata.
//
// The rest of this class (the active server, the save-slot choice, IsInited, ToConsole) belongs to
// the start-up flow and is added there.
#include <functional>
#include <string>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"

namespace CodeLinked::ApplicationLoaders {

class ServerManager : public Patterns::Portable::Singletons::SingletonMono<ServerManager> {
public:
    // "jar:file://" + the application data folder + "!/assets/": the content base every content
    // loader puts in front of its file names. Never fails.
    static std::string ApplicationSpecifiedPath();

    // Resolves the download address of the file whose metadata lies at filePath, as a routine on the
    // ServerManager scene singleton: the metadata text is downloaded (progress and error passed
    // through), read as StorageObjectMetadata, and OnFinalPath receives DownloadLink(filePath, its
    // downloadTokens). An empty reply logs "[BundlesLoader] -> Data Lost!", an unreadable one
    // "[BundlesLoader] -> Data damaged! \n" + the reply; OnFinalPath is then not called.
    // Files of the packaged assets (under ApplicationSpecifiedPath) have no metadata: OnFinalPath
    // receives filePath itself, at once.
    static void GetDownloadingURLAsync(const std::string& filePath, std::function<void(const std::string&)> OnFinalPath,
                                       std::function<void(float)> progress = {},
                                       std::function<void(const std::string&)> error = {});

    // filePath + "?alt=media&token=" + the token, percent-escaped; "&" in place of "?" when filePath
    // already holds a query.
    static std::string DownloadLink(const std::string& filePath, const std::string& token);
};

}  // namespace CodeLinked::ApplicationLoaders
