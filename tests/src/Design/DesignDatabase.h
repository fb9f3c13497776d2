#pragma once
// A design database for one test: a fresh SQLite file in a temporary folder, filled from SQL text
// (the packaged schema plus the sample rows, or any text a test gives), opened through a DataService
// that the name lookups of BalanceConverter use for the life of the object.
#include <memory>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "support/EngineFixture.h"

namespace Testing {

std::string ReadText(const std::string& path);
// content/sql/design-schema.sql and tests/src/Design/fixtures/design-sample.sql.
std::string DesignSchemaSql();
std::string DesignSampleSql();

class DesignDatabase {
public:
    // Runs `sql` (several statements) on a new file, then opens it.
    explicit DesignDatabase(const std::string& sql);
    ~DesignDatabase();
    DesignDatabase(const DesignDatabase&) = delete;
    DesignDatabase& operator=(const DesignDatabase&) = delete;

    Packages::SQLiteDatabase::DataService& Service() { return *service_; }

private:
    TempDir temp_;
    std::unique_ptr<Packages::SQLiteDatabase::DataService> service_;
};

}  // namespace Testing
