/*
 * Builds the screenshot paths and writes render textures as PNG files. PathIn checks the name
 * first and the folder second, and joins them only when both pass. SaveTexture writes to the path
 * it is given without checking it, so its callers obtain that path from PathIn.
 */
#include "CommonCode/Tools/Screenshots/CaptureFiles.h"

#include <filesystem>

#include "AssetsManagement/LoaderFiles.h"
#include "engine/camera/Camera.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/render/ScreenCapture.h"

namespace Tools::Screenshots {

namespace {
// True when `folder` is the data folder or lies inside it.
bool InDataFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path root = fs::absolute(Engine::Paths::PersistentFolder(), error).lexically_normal();
    const fs::path inside = fs::absolute(folder.empty() ? std::string(".") : folder, error).lexically_normal();
    if (error) return false;
    // With a root of data, data/shots gives "shots" and data itself gives ".", which both pass; a
    // sibling folder gives a path starting with "..". An empty result means there is no relative
    // path, for example between two drives.
    const fs::path relative = inside.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}
}  // namespace

std::string CaptureFiles::Folder() { return Engine::Paths::PersistentFolder() + "/"; }

std::optional<std::string> CaptureFiles::PathIn(const std::string& tag, const std::string& folder,
                                                const std::string& name, const std::string& extension) {
    // The returned path is used only as a verdict on the file name; the result below is built from
    // folder.
    if (!Patterns::Loaders::LoaderFiles::PersistentPath(tag, name + extension)) return std::nullopt;
    if (!InDataFolder(folder)) {
        Engine::Debug::LogError("[" + tag + "] -> Refused folder \"" + folder +
                                "\": screenshots are written to the data folder only");
        return std::nullopt;
    }
    // No separator is added, so folder must end with one, as Folder() does: "shots" and "a.png"
    // would join to "shotsa.png".
    return folder + name + extension;
}

bool CaptureFiles::SaveTexture(const std::string& tag, const Engine::RenderTexture& texture, const std::string& path) {
    auto picture = Engine::ScreenCapture::ReadPixels(texture);
    if (!picture) return false;
    std::string error;
    if (!Engine::Files::WriteAllBytes(path, picture->EncodeToPNG(), &error)) {
        Engine::Debug::LogError("[" + tag + "] Cannot write " + path + ": " + error);
        return false;
    }
    return true;
}

}  // namespace Tools::Screenshots
