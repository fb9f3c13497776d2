/*
 * Sorts a database file into missing, damaged, out of reach or sound. Inspect goes from the path
 * itself to SQLite's own check of the content and then to TableProblem for each mapping, and the
 * first failure decides the result. Errors thrown by SQLite on the way are sorted by OutOfReach,
 * so a locked file is not reported as damaged. The connection lives inside Inspect and closes when
 * it returns.
 */
#include "engine/sql/DatabaseCheck.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "engine/sql/SQLiteConnection.h"

namespace Engine::Sql {

namespace {

using State = DatabaseCheckResult::State;

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool SameName(const std::string& a, const std::string& b) { return sqlite3_stricmp(a.c_str(), b.c_str()) == 0; }

// What is at the path when it is not a regular file (or a link to one); empty for a regular file.
std::string NotAFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return "a link to nothing";
    if (S_ISDIR(st.st_mode)) return "a folder in its place";
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    return {};
}

struct TableColumn {
    std::string name, type;
    bool notNull = false, hasDefault = false, primaryKey = false;
};

std::vector<TableColumn> ColumnsOf(SQLiteConnection& db, const std::string& table) {
    Statement& s = db.Prepare("select name, type, \"notnull\", dflt_value is not null, pk from pragma_table_info(?)");
    std::vector<TableColumn> columns;
    s.Bind(1, std::string_view(table));
    while (s.Step())
        columns.push_back({std::string(s.Text(0)), std::string(s.Text(1)), s.Int(2) != 0, s.Int(3) != 0, s.Int(4) > 0});
    return columns;
}

}  // namespace

bool DatabaseCheck::OutOfReach(int code) {
    // The low byte is the primary code and extended codes add detail above it: SQLITE_IOERR_READ
    // is 266, and 266 & 0xff is 10, SQLITE_IOERR.
    switch (code & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_AUTH: return true;
        default: return false;
    }
}

const char* DatabaseCheck::Affinity(const std::string& declaredType) {
    const std::string t = Upper(declaredType);
    // The order of the tests follows SQLite and decides names that match twice: "FLOATING POINT"
    // contains INT, so it is INTEGER and not REAL.
    if (t.find("INT") != std::string::npos) return "INTEGER";
    if (t.find("CHAR") != std::string::npos || t.find("CLOB") != std::string::npos ||
        t.find("TEXT") != std::string::npos)
        return "TEXT";
    if (t.empty() || t.find("BLOB") != std::string::npos) return "BLOB";
    if (t.find("REAL") != std::string::npos || t.find("FLOA") != std::string::npos ||
        t.find("DOUB") != std::string::npos)
        return "REAL";
    return "NUMERIC";
}

std::string DatabaseCheck::TableProblem(SQLiteConnection& db, const TableMapping& mapping, bool required) {
    const std::string& table = mapping.TableName();
    Statement& kind =
        db.Prepare("select type from sqlite_master where name = ? collate nocase and type in ('table', 'view')");
    kind.Bind(1, std::string_view(table));
    const std::string type = kind.Step() ? std::string(kind.Text(0)) : std::string();
    // The type was copied out above because a reset ends the life of the column text. Resetting
    // here keeps the lookup from holding a read open while the columns are read.
    sqlite3_reset(kind.Handle());
    if (type.empty()) return required ? "the table " + table + " is missing" : std::string();
    if (type != "table") return table + " is a " + type + ", not a table";
    // The loop runs over the table's columns, so a mapped column that the table lacks raises no
    // problem.
    for (const TableColumn& column : ColumnsOf(db, table)) {
        const ColumnInfo* mapped = nullptr;
        for (const ColumnInfo& c : mapping.Columns())
            if (SameName(c.name, column.name)) mapped = &c;
        if (!mapped) {
            if (column.primaryKey) return table + "." + column.name + " is a primary key the game does not know";
            if (column.notNull && !column.hasDefault)
                return table + "." + column.name + " must be filled but the game does not know it";
            continue;
        }
        const std::string want = Affinity(ColumnTypeName(mapped->type));
        if (want != Affinity(column.type))
            return table + "." + column.name + " holds " + Affinity(column.type) + " values, not " + want;
        if (mapped->primaryKey != column.primaryKey)
            return table + "." + column.name + (column.primaryKey ? " is" : " is not") + " its primary key";
    }
    return {};
}

DatabaseCheckResult DatabaseCheck::Inspect(const std::string& path, const std::vector<const TableMapping*>& tables,
                                           bool tablesRequired) {
    struct stat st {};
    // lstat sees the link itself, so a dangling link goes on to NotAFile as damage instead of
    // passing for a missing file.
    if (path.empty() || ::lstat(path.c_str(), &st) != 0) return {State::Missing, {}};
    if (std::string what = NotAFile(path); !what.empty()) return {State::Damaged, what};
    try {
        SQLiteConnection db(path, ReadWrite);
        std::string problems;
        Statement& check = db.Prepare("pragma quick_check(5)");
        // A good file answers with the single row "ok"; otherwise up to five messages are joined
        // with "; ".
        while (check.Step())
            if (check.Text(0) != "ok") problems += (problems.empty() ? "" : "; ") + std::string(check.Text(0));
        if (!problems.empty()) return {State::Damaged, "quick check: " + problems};
        for (const TableMapping* mapping : tables)
            if (mapping)
                if (std::string problem = TableProblem(db, *mapping, tablesRequired); !problem.empty())
                    return {State::Damaged, problem};
    } catch (const SqlException& e) {
        std::string reason = e.what();
        // Compile puts " in: " and the SQL after SQLite's message; without that marker find
        // returns npos and the whole text stays.
        reason = reason.substr(0, reason.find(" in: "));  // the statement adds nothing here
        return {OutOfReach(e.Code()) ? State::Unreadable : State::Damaged, reason};
    }
    return {State::Sound, {}};
}

}  // namespace Engine::Sql
