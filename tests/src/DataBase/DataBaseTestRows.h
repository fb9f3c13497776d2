#pragma once
// Row classes and a fixture shared by the data-layer tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "engine/io/Paths.h"
#include "engine/types/TypeRegistry.h"
#include "support/EngineFixture.h"

namespace DataBaseTests {

// A row with its own equality (by key), as the cache expects.
struct Stock {
    std::string Key;
    std::int32_t Count = 0;
    bool operator==(const Stock& o) const { return Key == o.Key; }
    std::string ToString() const { return "Stock " + Key + " x" + std::to_string(Count); }
};
ENGINE_TYPE(Stock, "DataBaseTests.Stock")
    .Field("Key", &Stock::Key)
    .With(Packages::SQLiteDatabase::PrimaryKeyAttribute{})
    .Field("Count", &Stock::Count);

// The same row with a hash code, so the cache indexes it. The hash is the key's length: rows that
// are not equal share it, as hash codes may.
struct HashedStock : Stock {
    std::size_t GetHashCode() const { return Key.size(); }
};
ENGINE_TYPE(HashedStock, "DataBaseTests.HashedStock").Base<Stock>();

// A row without equality: only the very same object matches.
struct Note {
    std::int32_t Id = 0;
    std::string Text;
};
ENGINE_TYPE(Note, "DataBaseTests.Note")
    .Field("Id", &Note::Id)
    .With(Packages::SQLiteDatabase::PrimaryKeyAttribute{})
    .Field("Text", &Note::Text);

inline std::shared_ptr<Stock> S(std::string key, int count) {
    return std::make_shared<Stock>(Stock{std::move(key), count});
}

class DataFixture : public ::testing::Test {
protected:
    DataFixture() { Engine::Paths::SetPersistentFolder(temp.Str()); }
    ~DataFixture() override { Engine::Paths::Reset(); }
    std::unique_ptr<Packages::SQLiteDatabase::DataService> Open(const std::string& name = "game.db") {
        auto s = std::make_unique<Packages::SQLiteDatabase::DataService>(name);
        s->CreateTable<Stock>();
        s->CreateTable<HashedStock>();
        s->CreateTable<Note>();
        return s;
    }
    // Rows of the file as another connection sees them (committed data only).
    std::int64_t CountInFile(const std::string& table, const std::string& name = "game.db") {
        Engine::Sql::SQLiteConnection c(temp.Str() + "/" + name);
        return std::get<std::int64_t>(c.ExecuteScalar("select count(*) from " + table).value);
    }
    Testing::TempDir temp;
    Testing::LogCapture log;
};

}  // namespace DataBaseTests
