/*
 * Reads a slot database without writing to it and boils its contents down to one 32-bit number
 * plus row and table counts. `OfSlot` walks the tables, builds one text line per row from `Cell`,
 * sorts the lines and hashes everything joined together. `Cell` sends floats through `Rounded` and
 * texts through `CanonicalText`, which rounds the decimals it finds the same way. A change to any
 * of these text forms changes every hash, so hashes compare only between runs of the same code.
 */
#include "WorldStateHash.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/text/Hash.h"
#include "engine/text/Invariant.h"

namespace AppHost {

namespace {

// 3 decimals; "-0.000" is "0.000", so a value that rounds to zero hashes one way.
std::string Rounded(double value) {
    // Infinities and NaN get words of their own, and the sign of a NaN is dropped. Finite values
    // round half away from zero: 0.0625 becomes 62.5, then 63, then "0.063".
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    const double rounded = std::round(value * 1000.0) / 1000.0;
    return Engine::Invariant::FormatFixed(rounded == 0.0 ? 0.0 : rounded, 3);
}

// One deleter serves both handle types. SQLite refuses to close a connection with open statements,
// so a `Database` must be declared before its `Statement`s, which are then destroyed first.
struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, Closer>;
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

Statement Prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

// A table name cannot be bound as a parameter, so it is quoted as an identifier with inner quotes
// doubled: a"b gives "a""b".
std::string Quoted(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The forms keep types apart: integer 5 is 5, float 5.0 is 5.000 and text 5 is '5'. Blobs take the
// default branch as raw bytes. The byte count is asked for after the text, so it fits that form.
std::string Cell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return "null";
        case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: return Rounded(sqlite3_column_double(statement, column));
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return "'" +
                   WorldStateHash::CanonicalText(text ? std::string(text, sqlite3_column_bytes(statement, column))
                                                      : "") +
                   "'";
        }
    }
}

// Compares the whole declared type, ignoring case. A column declared without a type gives null and
// is kept.
bool IsDateColumn(sqlite3_stmt* statement, int column) {
    const char* declared = sqlite3_column_decltype(statement, column);
    if (!declared) return false;
    std::string type(declared);
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return type == "datetime";
}

}  // namespace

std::string WorldStateHash::CanonicalText(const std::string& text) {
    static const std::regex dates(
        R"(\d{4}-\d{2}-\d{2}[T ]\d{2}:\d{2}:\d{2}(\.\d+)?(Z|[+-]\d{2}:\d{2})?|\d{2}/\d{2}/\d{4} \d{2}:\d{2}:\d{2})");
    static const std::regex decimals(R"(-?\d+\.\d+([eE][+-]?\d+)?)");
    // Both patterns need one of these characters, so other texts skip the regex work.
    if (text.find_first_of(".:/") == std::string::npos) return text;
    // Dates go first: rounding would turn "12:00:00.1234567" into "12:00:0.123", which the date
    // pattern no longer matches.
    const std::string undated = std::regex_replace(text, dates, "");
    std::string out;
    auto from = undated.cbegin();
    for (std::sregex_iterator it(undated.begin(), undated.end(), decimals), end; it != end; ++it) {
        out.append(from, (*it)[0].first);
        out += Rounded(std::stod(it->str()));
        from = (*it)[0].second;
    }
    out.append(from, undated.cend());
    return out;
}

std::string WorldStateHash::Hex(std::uint32_t hash) {
    static const char digits[] = "0123456789abcdef";
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i, hash >>= 4) text[i] = digits[hash & 0xF];
    return text;
}

std::optional<WorldState> WorldStateHash::OfSlot(const std::string& path) {
    sqlite3* raw = nullptr;
    // Read-only mode fails on a missing file instead of creating one. A failed open can still
    // return a handle, so it is owned before the result is checked.
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    Database db(raw);
    auto tables = opened == SQLITE_OK ? Prepare(db.get(),
                                                "select name from sqlite_master where type = 'table' and name not like "
                                                "'sqlite_%' order by name")
                                      : nullptr;
    if (!tables) {
        Engine::Debug::LogError("[WorldState] Cannot read the slot database " + path + ": " +
                                (db ? sqlite3_errmsg(db.get()) : "out of memory"));
        return std::nullopt;
    }
    WorldState state;
    std::string canonical;
    while (sqlite3_step(tables.get()) == SQLITE_ROW) {
        const std::string table = reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0));
        auto rows = Prepare(db.get(), "select * from " + Quoted(table));
        if (!rows) continue;
        std::vector<std::string> lines;
        const int columns = sqlite3_column_count(rows.get());
        while (sqlite3_step(rows.get()) == SQLITE_ROW) {
            std::string line;
            for (int c = 0; c < columns; ++c)
                if (!IsDateColumn(rows.get(), c))
                    line += std::string(sqlite3_column_name(rows.get(), c)) + "=" + Cell(rows.get(), c) + ";";
            lines.push_back(std::move(line));
        }
        // The select sets no order, so sorting makes the hash independent of the order rows come
        // back in. Duplicate rows all stay.
        std::sort(lines.begin(), lines.end());
        // The table name also enters the hash for an empty table.
        canonical += "[" + table + "]\n";
        for (const std::string& line : lines) canonical += line + "\n";
        state.rows += static_cast<long long>(lines.size());
        ++state.tables;
    }
    state.hash = Engine::Fnv1a32(canonical);
    return state;
}

}  // namespace AppHost
