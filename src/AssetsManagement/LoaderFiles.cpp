/*
 * Checks file names from configurations and reads and writes the loaders' local files.
 * PersistentPath turns a name into a path only after IsPlainFileName accepts it; the read and
 * write functions take finished paths and do not check them.
 */
#include "AssetsManagement/LoaderFiles.h"

#include "engine/io/Paths.h"
#include "engine/log/Debug.h"

namespace Patterns::Loaders {

// The first failed check supplies the reason: "../a" is reported as a path, because separators are
// looked for before "..". A name such as "a..b" is refused too.
bool LoaderFiles::IsPlainFileName(const std::string& name, std::string* reason) {
    auto refuse = [reason](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    if (name.empty()) return refuse("the name is empty");
    if (name.find('\0') != std::string::npos) return refuse("the name holds a NUL character");
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        return refuse("the name is a path (absolute or with a folder)");
    if (name.find("..") != std::string::npos || name == ".") return refuse("the name holds \"..\"");
    return true;
}

std::optional<std::string> LoaderFiles::PersistentPath(const std::string& tag, const std::string& name) {
    std::string reason;
    if (!IsPlainFileName(name, &reason)) {
        Engine::Debug::LogError("[" + tag + "] -> Refused file name \"" + name + "\": " + reason +
                                "; nothing is written outside the data folder");
        return std::nullopt;
    }
    return Engine::Paths::PersistentFolder() + "/" + name;
}

// The length is passed explicitly, so the text may contain NUL characters.
bool LoaderFiles::WriteText(const std::string& path, const std::string& text, std::string* error) {
    return Engine::Files::WriteAtomic(path, text.data(), text.size(), error);
}

bool LoaderFiles::WriteBytes(const std::string& path, const Engine::Bytes& bytes, std::string* error) {
    return Engine::Files::WriteAtomic(path, bytes.data(), bytes.size(), error);
}

bool LoaderFiles::WriteConfigFile(const std::string& path, const std::string& text) {
    std::string error;
    if (!WriteText(path, text, &error)) {
        Engine::Debug::LogError("Cannot write " + path + ": " + error);
        return false;
    }
    Engine::Debug::Log(path);
    return true;
}

std::optional<std::string> LoaderFiles::ReadText(const std::string& path) {
    if (!Engine::Files::Exists(path)) return std::nullopt;
    auto text = Engine::Files::ReadAllText(path);
    // An unreadable or empty file counts as no copy, so callers need not tell these cases apart.
    if (!text || text->empty()) return std::nullopt;
    return text;
}

}  // namespace Patterns::Loaders
