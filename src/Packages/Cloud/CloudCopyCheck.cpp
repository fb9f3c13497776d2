/*
 * Handles the bytes of slot databases on their way to and from the cloud. Incoming bytes go
 * through Problem(), which puts them in a scratch file and lets SQLite examine it;
 * WriteReplacing() then stores them by way of a temporary file and a rename. Outgoing bytes come
 * from Snapshot(), which picks between a plain file read and BackupOf(). Failures are handed back
 * as text, which leaves the reporting to the caller.
 */
#include "Packages/Cloud/CloudCopyCheck.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/GameTables.h"
#include "engine/io/Files.h"
#include "engine/sql/DatabaseCheck.h"
#include "engine/sql/SQLiteConnection.h"
#include "engine/sql/SqlException.h"
#include "engine/sql/Statement.h"
#include "engine/sql/TableMapping.h"

namespace Packages::Cloud {

namespace {

constexpr char Header[] = "SQLite format 3";  // with its terminating zero: 16 bytes

// One replacement shared by the whole process; while it is empty, WriteReplacing() uses
// RealRename().
CloudCopyCheck::Rename& RenameSeam() {
    static CloudCopyCheck::Rename rename;
    return rename;
}

bool RealRename(const std::string& from, const std::string& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    error = "cannot rename " + from + " over " + to + ": " + std::strerror(errno);
    return false;
}

// Writes and flushes the whole file; false with the reason.
bool WriteFlushed(const std::string& path, const CloudCopyCheck::Bytes& data, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    // Empty data skips fwrite, since its pointer may be null. The chain stops at the first
    // failure, and fsync comes after fflush because it can only push out what has already left the
    // stdio buffer.
    bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), file) == data.size();
    ok = ok && std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    if (!ok) error = "cannot write " + path + ": " + std::strerror(errno);
    // The file is closed even after a failed write, or the handle would leak. A failure of the
    // close itself is recorded only when no earlier reason is there to be overwritten.
    if (std::fclose(file) != 0 && ok) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        ok = false;
    }
    return ok;
}

// The slot tables a played slot must hold, with their mappings.
std::vector<const Engine::Sql::TableMapping*> RequiredSlotTables() {
    // Entries without a row class, and classes for which no mapping is found, are passed over and
    // so cannot make a copy fail.
    std::vector<const Engine::Sql::TableMapping*> mappings;
    for (const auto& entry : Game::DataBase::GameTables::Entries())
        if (entry.rowClass && entry.requiredInPlayedSlots)
            if (const auto* mapping = Engine::Sql::TableMapping::Find(*entry.rowClass)) mappings.push_back(mapping);
    return mappings;
}

// An empty result means the file is fit. The connection lives inside the try block, so it is
// closed before Problem() deletes the file.
std::string Examine(const std::string& path) {
    try {
        Engine::Sql::SQLiteConnection db(path, Engine::Sql::ReadOnly);
        std::string problems;
        // A sound file yields the single row "ok"; otherwise at most 5 problems are listed, joined
        // here with "; ".
        Engine::Sql::Statement& check = db.Prepare("pragma quick_check(5)");
        while (check.Step())
            if (check.Text(0) != "ok") problems += (problems.empty() ? "" : "; ") + std::string(check.Text(0));
        if (!problems.empty()) return "quick check: " + problems;
        // Reached only when the quick check found nothing; the first unfit table ends the
        // examination and gives the reason.
        for (const Engine::Sql::TableMapping* mapping : RequiredSlotTables())
            if (std::string problem = Engine::Sql::DatabaseCheck::TableProblem(db, *mapping, true); !problem.empty())
                return problem;
    } catch (const Engine::Sql::SqlException& e) {
        return e.what();
    }
    return {};
}

}  // namespace

std::string CloudCopyCheck::Problem(const Bytes& data, const std::string& scratchPath) {
    // The size is tested first so that memcmp cannot read past short data: 15 bytes end here,
    // while 16 matching ones go on to SQLite.
    if (data.size() < sizeof(Header) || std::memcmp(data.data(), Header, sizeof(Header)) != 0)
        return "no SQLite database header";
    std::string error;
    if (!WriteFlushed(scratchPath, data, error)) {
        // A failed write may leave part of the file behind, so this path removes it too.
        Engine::Files::Delete(scratchPath);
        return "cannot be examined: " + error;
    }
    std::string problem = Examine(scratchPath);
    Engine::Files::Delete(scratchPath);
    Engine::Files::Delete(scratchPath + "-journal");
    return problem;
}

void CloudCopyCheck::SetRename(Rename rename) { RenameSeam() = std::move(rename); }

bool CloudCopyCheck::WriteReplacing(const std::string& path, const Bytes& data, std::string& error) {
    const std::string temp = Engine::Files::TempNameFor(path);
    const Rename& rename = RenameSeam();
    // The rename is reached only once the temporary file is complete and flushed; the other order
    // could put a partial file in the target's place.
    const bool ok =
        WriteFlushed(temp, data, error) && (rename ? rename(temp, path, error) : RealRename(temp, path, error));
    if (!ok) {
        Engine::Files::Delete(temp);
        return false;
    }
    return true;
}

std::optional<CloudCopyCheck::Bytes> CloudCopyCheck::BackupOf(const std::string& path, std::string& error) {
    // The backup reads through a connection of its own: pages a write transaction of the game's
    // connection holds uncommitted are not seen there, so the copy is the last committed state.
    sqlite3* source = nullptr;
    sqlite3* memory = nullptr;
    // sqlite3_open_v2 can hand back a handle even when it fails, so each exit closes whatever has
    // been set.
    auto close = [&] {
        if (memory) sqlite3_close(memory);
        if (source) sqlite3_close(source);
    };
    if (sqlite3_open_v2(path.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        error = std::string("cannot open for a backup: ") + (source ? sqlite3_errmsg(source) : "out of memory");
        close();
        return std::nullopt;
    }
    // Waits up to 1000 ms for a lock held by another connection before the backup step reports
    // busy.
    sqlite3_busy_timeout(source, 1000);
    sqlite3_backup* backup = sqlite3_backup_init(memory, "main", source, "main");
    // -1 copies all pages in one step, so success is SQLITE_DONE and not SQLITE_OK. When the
    // backup cannot start, SQLite leaves the error on the destination connection, hence `memory`.
    int rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(memory);
    if (backup) sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        error = std::string("the backup failed: ") + sqlite3_errstr(rc);
        close();
        return std::nullopt;
    }
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(memory, "main", &size, 0);
    if (!bytes) {
        error = "the backup could not be serialized";
        close();
        return std::nullopt;
    }
    // The serialized buffer comes from SQLite's allocator: it is copied into the vector first and
    // then released with sqlite3_free.
    Bytes copy(bytes, bytes + size);
    sqlite3_free(bytes);
    close();
    return copy;
}

std::optional<CloudCopyCheck::Bytes> CloudCopyCheck::Snapshot(const std::string& path, std::string& error) {
    // Asked only of a manager that is there: the instance lookup would create one.
    using Game::DataBase::DataBaseManager;
    auto db = DataBaseManager::HasInstance() ? DataBaseManager::GameDataBase() : nullptr;
    // The backup is used only when the open game database has this very path; a slot that is not
    // open is read straight from disk.
    if (db && db->IsOpen() && db->FilePath() == path) return BackupOf(path, error);
    auto bytes = Engine::Files::ReadAllBytes(path, &error);
    if (!bytes) return std::nullopt;
    return bytes;
}

}  // namespace Packages::Cloud
