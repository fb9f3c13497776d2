/*
 * Resolves the folders of a run from three optional settings behind one mutex, working out a
 * fallback at each query while a setting is unset. Configure fills the persistent and assets
 * settings from its arguments, the environment or the executable's location; queries made before
 * it see the fallbacks. The content URL functions build on DataFolder and AssetsFolder, so their
 * results change with those settings.
 */
#include "engine/io/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/log/Debug.h"

namespace Engine {

namespace {
// An empty optional means not set. A setting that holds an empty string is different: it is
// returned as it stands, without the fallback.
struct State {
    std::mutex mutex;
    std::optional<std::string> persistent;
    std::optional<std::string> assets;
    std::optional<std::string> data;
};
State& S() {
    static State s;
    return s;
}
// An unset variable and an empty one both come back empty, so callers treat them alike.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
// The size check keeps the root folder "/" intact, while "/a//" becomes "/a".
std::string StripTrailingSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}
const char kJarPrefix[] = "jar:file://";
const char kJarAssets[] = "!/assets/";
}  // namespace

std::string Paths::DefaultPersistentFolder() {
    std::string xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty()) return StripTrailingSlash(xdg) + "/isles";
    std::string home = Env("HOME");
    if (!home.empty()) return StripTrailingSlash(home) + "/.local/share/isles";
    return "./isles-data";
}

std::string Paths::PersistentFolder() {
    std::lock_guard lock(S().mutex);
    // DefaultPersistentFolder takes no lock, so it can be called while the mutex is held.
    return S().persistent ? *S().persistent : DefaultPersistentFolder();
}

void Paths::SetPersistentFolder(const std::string& folder) {
    std::lock_guard lock(S().mutex);
    S().persistent = StripTrailingSlash(folder);
}

std::string Paths::AssetsFolder() {
    std::lock_guard lock(S().mutex);
    if (S().assets) return *S().assets;
    return StripTrailingSlash(Env("ISLES_CONTENT_DIR"));
}

void Paths::SetAssetsFolder(const std::string& folder) {
    std::lock_guard lock(S().mutex);
    S().assets = StripTrailingSlash(folder);
}

std::string Paths::DataFolder() {
    {
        // This lock ends before AssetsFolder takes the same non-recursive mutex; holding it across
        // that call would deadlock.
        std::lock_guard lock(S().mutex);
        if (S().data) return *S().data;
    }
    std::string assets = AssetsFolder();
    if (assets.empty()) return {};
    return std::filesystem::path(assets).parent_path().string();
}

void Paths::SetDataFolder(const std::string& folder) {
    std::lock_guard lock(S().mutex);
    S().data = StripTrailingSlash(folder);
}

std::string Paths::ContentBase() { return std::string(kJarPrefix) + DataFolder() + kJarAssets; }

std::string Paths::ContentUrlToFileUrl(const std::string& url) {
    const std::string base = ContentBase();
    if (url.compare(0, base.size(), base) != 0) return url;
    return FileUrl(AssetsFolder() + "/" + url.substr(base.size()));
}

std::string Paths::FileUrl(const std::string& path) { return "file://" + path; }

std::string Paths::Join(const std::string& folder, const std::string& name) { return folder + "/" + name; }

bool Paths::Configure(const std::string& dataFolder, const std::string& contentFolder,
                      const std::string& executablePath) {
    std::string dataDir = dataFolder.empty() ? Env("ISLES_DATA_DIR") : dataFolder;
    std::string contentDir = contentFolder.empty() ? Env("ISLES_CONTENT_DIR") : contentFolder;
    if (contentDir.empty() && !executablePath.empty()) {
        std::error_code ec;
        auto candidate = std::filesystem::path(executablePath).parent_path() / "assets";
        if (std::filesystem::is_directory(candidate, ec)) contentDir = candidate.string();
    }
    if (!contentDir.empty()) {
        std::error_code aec;
        // An absolute path stays valid if the working directory changes later; if it cannot be
        // formed, the folder is used as given.
        auto abs = std::filesystem::absolute(contentDir, aec);
        SetAssetsFolder(aec ? contentDir : abs.string());
    }
    if (dataDir.empty()) dataDir = DefaultPersistentFolder();
    SetPersistentFolder(dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec || !std::filesystem::is_directory(dataDir)) {
        Debug::LogError("Cannot create the persistent data folder " + dataDir + ": " + ec.message());
        return false;
    }
    return true;
}

void Paths::Reset() {
    std::lock_guard lock(S().mutex);
    S().persistent.reset();
    S().assets.reset();
    S().data.reset();
}

}  // namespace Engine
