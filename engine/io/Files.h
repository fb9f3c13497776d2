#pragma once
// Whole-file operations on local paths. Failures come back as an empty result or false, with the
// reason in `error` when one is passed; nothing here throws.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"

namespace Engine {

using Bytes = std::vector<std::uint8_t>;

class Files {
public:
    // A regular file (or a link to one) exists at the path.
    static bool Exists(const std::string& path);
    static bool DirectoryExists(const std::string& path);
    // Creates the folder and its parents; true when it exists afterwards.
    static bool CreateDirectory(const std::string& path, std::string* error = nullptr);

    static std::optional<Bytes> ReadAllBytes(const std::string& path, std::string* error = nullptr);
    static std::optional<std::string> ReadAllText(const std::string& path, std::string* error = nullptr);
    // As ReadAllText, but a file (or device) holding more than maxBytes is refused unread.
    static std::optional<std::string> ReadAllText(const std::string& path, std::size_t maxBytes, std::string* error);
    // Creates or replaces the file with exactly these bytes.
    static bool WriteAllBytes(const std::string& path, const Bytes& bytes, std::string* error = nullptr);
    static bool WriteAllText(const std::string& path, const std::string& text, std::string* error = nullptr);
    // Writes a temporary file beside the target, flushes it to disk, then renames it over the target,
    // so the target holds either the old or the new contents, never a torn mix.
    static bool WriteAtomic(const std::string& path, const void* data, std::size_t size, std::string* error = nullptr);
    // Deleting a file that does not exist succeeds.
    static bool Delete(const std::string& path, std::string* error = nullptr);

    // Last modification time as local time (through the engine clock's local offset).
    static std::optional<DateTime> GetLastWriteTime(const std::string& path);
    // The same instant as 100 ns ticks since 0001-01-01 UTC.
    static std::optional<Ticks> GetLastWriteTicksUtc(const std::string& path);

    // Bytes available to this user on the file system holding the folder (available blocks x
    // fragment size); -1 when the folder cannot be examined.
    static std::int64_t FreeBytes(const std::string& folder, std::string* error = nullptr);

    // Something (a file, folder or link, also a dangling one) is at the path.
    static bool AnythingAt(const std::string& path);
    // Moves whatever is at the path to "<path>.corrupt" (then "<path>.corrupt-2", "-3", ...: an
    // earlier one is never overwritten), and each "<path><suffix>" beside it to "<aside><suffix>".
    // The new path, or none with the reason in `error`.
    static std::optional<std::string> SetAside(const std::string& path, const std::vector<std::string>& suffixes = {},
                                               std::string* error = nullptr);

    // The temporary file name WriteAtomic uses for a target.
    static std::string TempNameFor(const std::string& path);
};

}  // namespace Engine
