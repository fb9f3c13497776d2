#pragma once
// Where the screenshot tools write: files in the persistent data folder only. A name that is not a
// plain file name, or a folder outside the data folder, is refused with an error line naming the
// tool, and nothing is written.
#include <optional>
#include <string>

namespace Engine {
struct RenderTexture;
}

namespace Tools::Screenshots {

class CaptureFiles {
public:
    // The data folder followed by "/", the folder the tools name their files in.
    static std::string Folder();
    // folder + name + extension, or none (logged with the tool's tag).
    static std::optional<std::string> PathIn(const std::string& tag, const std::string& folder, const std::string& name,
                                             const std::string& extension);
    // What cameras rendered into `texture`, read back at its size and written as PNG; false (logged)
    // when it could not be written.
    static bool SaveTexture(const std::string& tag, const Engine::RenderTexture& texture, const std::string& path);
};

}  // namespace Tools::Screenshots
