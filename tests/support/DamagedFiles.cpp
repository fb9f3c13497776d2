/*
 * Builds save slots that cannot be used as they are, each kind with a name, a short text about
 * what is wrong and a function that creates it at a given path. Some kinds start from a sound
 * database and spoil its bytes, some are valid databases with the wrong layout, and some are not
 * files at all. The path should be unused, since the builders create tables, folders and links
 * there.
 */
#include "support/DamagedFiles.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/sql/SQLiteConnection.h"

namespace Testing {

namespace {

void Write(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read back at once.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A sound slot, then the same file with the bytes from `offset` on replaced by `with`, or cut there.
void Spoil(const std::string& path, std::size_t offset, const std::string& with, bool cut) {
    // 400 rows with 100-character values make over 40,000 bytes, so the offsets used below, 10000
    // and 12288, fall inside the file; `replace` would throw for an offset past its end.
    WriteSoundSlot(path, 400);
    std::string bytes = FileBytes(path);
    if (cut)
        bytes.resize(offset);
    else
        bytes.replace(offset, with.size(), with);
    Write(path, bytes);
}

void Schema(const std::string& path, const std::string& sql) { Engine::Sql::SQLiteConnection(path).Execute(sql); }

}  // namespace

void WriteSoundSlot(const std::string& path, int rows) {
    Engine::Sql::SQLiteConnection db(path);
    db.Execute("create table \"UltimateKeyValue\"(\"Key\" varchar primary key not null, \"Value\" varchar)");
    // One transaction around all the inserts saves a separate commit for each row.
    db.BeginTransaction();
    for (int i = 0; i < rows; ++i)
        db.Execute("insert into \"UltimateKeyValue\" values (?, ?)",
                   {"key" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26))});
    db.Commit();
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Opening a folder as a stream can succeed on some platforms, so it is tested separately. A
    // path that cannot be opened gives the same marker.
    if (!in || std::filesystem::is_directory(path)) return "<none>";
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The list is built once, on the first call, but no file is touched until a caller runs an entry's
// function. The damaged page overwrites bytes 12288 to 16383 and leaves the header intact, so the
// file still looks like a database at its start.
const std::vector<DamagedSlot>& DamagedSlots() {
    static const std::vector<DamagedSlot> kinds = {
        {"random bytes", "file is not a database",
         [](const std::string& path) {
             // The fixed seed gives the same bytes on each run.
             std::mt19937 random(30);
             std::string bytes(8192, '\0');
             for (char& c : bytes) c = static_cast<char>(random());
             Write(path, bytes);
         }},
        {"a truncated file", "malformed", [](const std::string& path) { Spoil(path, 10000, {}, true); }},
        {"a bad header", "file is not a database",
         [](const std::string& path) { Spoil(path, 0, "SQLite format 9", false); }},
        {"a damaged page", "malformed",
         [](const std::string& path) { Spoil(path, 4096 * 3, std::string(4096, '\xA5'), false); }},
        {"a folder in its place", "a folder in its place",
         [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"a dangling link", "a link to nothing",
         [](const std::string& path) { std::filesystem::create_symlink(path + ".gone", path); }},
        {"the key-value table with other types", "UltimateKeyValue.Key holds INTEGER values",
         [](const std::string& path) {
             Schema(path, "create table \"UltimateKeyValue\"(\"Key\" integer primary key, \"Value\" blob)");
         }},
        {"a view in place of a table", "UltimateKeyValue is a view",
         [](const std::string& path) {
             Schema(path, "create view \"UltimateKeyValue\" as select 'k' as \"Key\", 'v' as \"Value\"");
         }},
        {"an added not-null column", "UltimateKeyValue.Owner must be filled",
         [](const std::string& path) {
             Schema(path,
                    "create table \"UltimateKeyValue\"(\"Key\" varchar primary key not null, \"Value\" varchar, "
                    "\"Owner\" integer not null)");
         }},
    };
    return kinds;
}

}  // namespace Testing
