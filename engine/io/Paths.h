#pragma once
// The folders the program works with: the persistent data folder (save slots, preferences), the
// application data folder and the packaged-assets folder (the content build output, read only).
//
// The app sets them at start from its options (Configure; the environment fills what they leave out);
// tests set a fresh temporary persistent folder with SetPersistentFolder.
#include <string>

namespace Engine {

class Paths {
public:
    // The persistent data folder. Until it is set it is the default folder below.
    static std::string PersistentFolder();
    static void SetPersistentFolder(const std::string& folder);
    // $XDG_DATA_HOME/isles, else $HOME/.local/share/isles, else "./isles-data".
    static std::string DefaultPersistentFolder();

    // The packaged-assets folder. Until set: $ISLES_CONTENT_DIR, else empty.
    static std::string AssetsFolder();
    static void SetAssetsFolder(const std::string& folder);

    // The application data folder; defaults to the parent of the packaged-assets folder.
    static std::string DataFolder();
    static void SetDataFolder(const std::string& folder);

    // The content base the game joins asset names to: "jar:file://" + data folder + "!/assets/".
    static std::string ContentBase();
    // Maps a URL under the content base to the file:// URL of the same file in the packaged-assets
    // folder; any other URL comes back unchanged.
    static std::string ContentUrlToFileUrl(const std::string& url);
    // "file://" + path (no escaping: paths are joined to URLs as they stand).
    static std::string FileUrl(const std::string& path);

    // folder + "/" + name.
    static std::string Join(const std::string& folder, const std::string& name);

    // Sets the folders of a run. An empty data folder means $ISLES_DATA_DIR, else the default folder;
    // an empty content folder means $ISLES_CONTENT_DIR, else "assets" next to the executable when it
    // exists (made absolute). Creates the persistent folder. Returns false (with a logged error) when
    // the persistent folder cannot be created.
    static bool Configure(const std::string& dataFolder, const std::string& contentFolder,
                          const std::string& executablePath);

    // Forgets every setting (tests).
    static void Reset();
};

}  // namespace Engine
