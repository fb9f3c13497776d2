/*
 * Wraps file and folder access so that failures come back as a false, null or empty result, with
 * an optional reason text. WriteSprite checks for a texture and then relies on WriteTexture, while
 * ReadSprite goes from bytes to texture to sprite and stops at the first step that fails.
 */
#include "CommonCode/Tools/Extensions/FilesIOExtensions.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/io/Files.h"

namespace CommonCode::Tools::Extensions {

bool FilesIOExtensions::CreateFolderIfMissing(const std::string& folder) {
    return Engine::Files::DirectoryExists(folder) || Engine::Files::CreateDirectory(folder);
}

std::vector<std::string> FilesIOExtensions::FileNames(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return names;
    // Only a leading star is special: "*.png" leaves the tail ".png", and "*" alone leaves an
    // empty tail that fits every regular file.
    const bool suffix = !pattern.empty() && pattern.front() == Star;
    const std::string tail = suffix ? pattern.substr(1) : pattern;
    // The error-code overloads make a failing directory read end the loop with the names found so
    // far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string file = it->path().filename().string();
        // The size test must come first, or the unsigned subtraction would wrap for names shorter
        // than the tail.
        const bool match =
            suffix ? file.size() >= tail.size() && file.compare(file.size() - tail.size(), tail.size(), tail) == 0
                   : file == tail;
        // Only the last extension is dropped: "a.b.png" is listed as "a.b".
        if (match) names.push_back(it->path().stem().string());
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool FilesIOExtensions::WriteTexture(const std::string& path, const Engine::Texture& texture, std::string* error) {
    const auto png = texture.EncodeToPNG();
    if (png.empty()) {
        if (error) *error = "the texture is empty";
        return false;
    }
    return Engine::Files::WriteAtomic(path, png.data(), png.size(), error);
}

bool FilesIOExtensions::WriteSprite(const std::string& path, const Engine::Sprite& sprite, std::string* error) {
    if (!sprite.GetTexture()) {
        if (error) *error = "the sprite has no texture";
        return false;
    }
    return WriteTexture(path, *sprite.GetTexture(), error);
}

std::shared_ptr<Engine::Sprite> FilesIOExtensions::ReadSprite(const std::string& path, std::string* error) {
    std::string reason;
    auto bytes = Engine::Files::ReadAllBytes(path, &reason);
    if (!bytes) {
        if (error) *error = reason.empty() ? "cannot read " + path : reason;
        return nullptr;
    }
    auto texture = Engine::Texture::Decode(*bytes, std::filesystem::path(path).stem().string());
    if (!texture) {
        if (error) *error = "cannot decode " + path;
        return nullptr;
    }
    return Engine::Sprite::FromTexture(texture);
}

}  // namespace CommonCode::Tools::Extensions
