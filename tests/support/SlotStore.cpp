/*
 * Looks up one key over a read-only connection, turning a failure at any step into an empty
 * string.
 */
#include "support/SlotStore.h"

#include <sqlite3.h>

namespace Testing {

std::string SlotKey(const std::string& database, const std::string& key) {
    std::string value;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const char* sql = "select \"Value\" from \"UltimateKeyValue\" where \"Key\" = ?";
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            // A stored NULL has no text and also reads as empty.
            if (sqlite3_step(st) == SQLITE_ROW)
                if (const unsigned char* t = sqlite3_column_text(st, 0)) value = reinterpret_cast<const char*>(t);
        }
        sqlite3_finalize(st);
    }
    // Reached after a failed open too, which can still leave a handle to close.
    sqlite3_close(db);
    return value;
}

}  // namespace Testing
