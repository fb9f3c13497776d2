/*
 * Writes SQL text into a new SQLite file and serves it through a DataService shared with
 * BalanceConverter. The raw connection is closed before the service opens the same path. The
 * converter's database is static state, so keep one object alive at a time.
 */
#include "DesignDatabase.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Game/Constants/BalanceConverter.h"

namespace Testing {

namespace {
// Taken from the compile-time source path, so the source tree must still be there when the tests
// run.
std::filesystem::path Here() { return std::filesystem::path(__FILE__).parent_path(); }
}  // namespace

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string DesignSchemaSql() { return ReadText((Here() / "../../../content/sql/design-schema.sql").string()); }
std::string DesignSampleSql() { return ReadText((Here() / "fixtures/design-sample.sql").string()); }

DesignDatabase::DesignDatabase(const std::string& sql) {
    const std::string path = (temp_.Path() / "BalanceUltimate.db").string();
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot create " + path);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copied before the free, and thrown after the close, so failing SQL leaks neither the message
    // nor the connection.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("design SQL failed: " + message);
    service_ = std::make_unique<Packages::SQLiteDatabase::DataService>(path, false, true);
    Game::Constants::BalanceConverter::SetBalanceDataBase(service_.get());
}

DesignDatabase::~DesignDatabase() {
    // Cleared first, so the converter never points at a destroyed service.
    Game::Constants::BalanceConverter::SetBalanceDataBase(nullptr);
    service_.reset();
}

}  // namespace Testing
