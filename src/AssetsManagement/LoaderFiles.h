#pragma once
// File access shared by the content loaders: the names a configuration gives are checked before
// they reach the persistent data folder, and local copies keep their text byte for byte.
#include <optional>
#include <string>

#include "engine/io/Files.h"

namespace Patterns::Loaders {

class LoaderFiles {
public:
    // A plain file name: not empty, not "." or "..", no ".." anywhere, no '/' or '\\', no NUL.
    // Otherwise false with the reason in `reason`.
    static bool IsPlainFileName(const std::string& name, std::string* reason = nullptr);
    // persistent folder + "/" + name, or none (logged as an error with the owner's tag) for a name
    // that is not plain.
    static std::optional<std::string> PersistentPath(const std::string& tag, const std::string& name);
    // Writes the text as it stands (UTF-8) through a temporary file, so the old copy stays whole on a
    // failure. False, with the reason in `error`, when it could not be written.
    static bool WriteText(const std::string& path, const std::string& text, std::string* error = nullptr);
    static bool WriteBytes(const std::string& path, const Engine::Bytes& bytes, std::string* error = nullptr);
    // The development tools' configuration files: the text replaces the file at `path`, and the path
    // is logged (an error with the reason when it could not be written). False when it was not.
    static bool WriteConfigFile(const std::string& path, const std::string& text);
    // The text of a local copy; none for a missing or empty file.
    static std::optional<std::string> ReadText(const std::string& path);
};

}  // namespace Patterns::Loaders
