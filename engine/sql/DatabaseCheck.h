#pragma once
// Checks a database file before the game trusts it:
// - something at the path is a regular file (a folder, a dangling link or a device is damage);
// - SQLite opens it and `pragma quick_check` answers "ok";
// - each table the caller names can be read and written by its mapping: an object of that name is a
//   table (not a view), the mapped columns it has keep their type affinity, the primary key is the
//   mapped one, and no other column must be filled (not null without a default).
// A missing file, table or column is no damage: the mapper creates what is missing. A database the
// game only reads asks for its tables to be there (`tablesRequired`).
//
// The file is opened for reading and writing (never created), so SQLite's own recovery runs first: a
// journal left by an interrupted commit is rolled back, not taken for damage.
#include <string>
#include <vector>

#include "engine/sql/TableMapping.h"

namespace Engine::Sql {

class SQLiteConnection;

struct DatabaseCheckResult {
    enum class State {
        Missing,     // nothing at the path
        Sound,       // opens and matches every named table
        Damaged,     // unreadable as a database or unfit for a named table: set it aside
        Unreadable,  // could not be examined (permissions, I/O): not known to be damaged
    };
    State state = State::Missing;
    std::string reason;  // why it is damaged or unreadable

    bool Damaged() const { return state == State::Damaged; }
};

class DatabaseCheck {
public:
    static DatabaseCheckResult Inspect(const std::string& path, const std::vector<const TableMapping*>& tables,
                                       bool tablesRequired = false);
    // Why the table on the open connection does not fit its mapping; empty when it fits (or is
    // missing and not required).
    static std::string TableProblem(SQLiteConnection& db, const TableMapping& mapping, bool required = false);
    // An SQLite error code that says the file is out of reach (permissions, I/O, a full disk, a lock)
    // rather than that its bytes are wrong.
    static bool OutOfReach(int code);
    // SQLite's type affinity of a declared column type: "INTEGER", "TEXT", "BLOB", "REAL" or "NUMERIC".
    static const char* Affinity(const std::string& declaredType);
};

}  // namespace Engine::Sql
