#pragma once
// A copy of a slot database from the cloud is outside input: it is checked before anything on the
// device changes, and written so that a crash leaves the old file or the new one, never a part.
//
// Problem() takes the bytes for a slot database only when they start with the SQLite header
// ("SQLite format 3" and a zero byte), open read-only from a temporary file, pass
// "PRAGMA quick_check" and hold every slot table a played slot must hold, each fit for its
// mapping. The temporary file is removed again whatever the outcome.
//
// WriteReplacing() writes a temporary file beside the target, flushes it, then renames it over the
// target; on any failure the target is untouched and the temporary file removed.
//
// Snapshot() gives the committed bytes of a slot file: through SQLite's online backup when the
// game database of that path is open (a save may be under way on it), else the file as it is.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Packages::Cloud {

class CloudCopyCheck {
public:
    using Bytes = std::vector<std::uint8_t>;
    // Renames `from` over `to`; false with the reason in `error`.
    using Rename = std::function<bool(const std::string& from, const std::string& to, std::string& error)>;

    // Why the bytes are no usable slot database; empty when they are. `scratchPath` names the
    // temporary file to examine them in (it is replaced and removed).
    static std::string Problem(const Bytes& data, const std::string& scratchPath);
    static bool WriteReplacing(const std::string& path, const Bytes& data, std::string& error);

    // Replaces the rename WriteReplacing uses (tests inject a failing one); none puts back the real one.
    static void SetRename(Rename rename);

    // The committed content of the slot file at `path`; none (with the reason) when it cannot be read.
    static std::optional<Bytes> Snapshot(const std::string& path, std::string& error);
    // The committed content of the database file at `path` through an online backup.
    static std::optional<Bytes> BackupOf(const std::string& path, std::string& error);
};

}  // namespace Packages::Cloud
