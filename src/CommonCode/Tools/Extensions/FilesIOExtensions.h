#pragma once
// File helpers of the image caches: folders, listings by pattern, textures written as PNG and image
// files read back into sprites.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"

namespace CommonCode::Tools::Extensions {

class FilesIOExtensions {
public:
    static constexpr const char* PNG = ".png";
    static constexpr const char* Slash = "/";
    static constexpr char Star = '*';

    // True when the folder exists afterwards.
    static bool CreateFolderIfMissing(const std::string& folder);
    // The names, without extension, of the regular files of the folder matching the pattern ("*" +
    // an extension, or an exact name); none when the folder is missing.
    static std::vector<std::string> FileNames(const std::string& folder, const std::string& pattern);
    static bool WriteTexture(const std::string& path, const Engine::Texture& texture, std::string* error = nullptr);
    static bool WriteSprite(const std::string& path, const Engine::Sprite& sprite, std::string* error = nullptr);
    // A sprite over the whole decoded image with a centre pivot; null with the reason in `error`.
    static std::shared_ptr<Engine::Sprite> ReadSprite(const std::string& path, std::string* error = nullptr);
};

}  // namespace CommonCode::Tools::Extensions
