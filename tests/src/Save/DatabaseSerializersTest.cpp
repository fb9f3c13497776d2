#include <gtest/gtest.h>

#include "CommonCode/Packages/SQLiteDatabase/GameDataSerializer.h"
#include "CommonCode/Packages/SQLiteDatabase/UltimateKeyValue.h"
#include "SaveTestRecords.h"
#include "engine/io/Paths.h"
#include "engine/sql/TableMapping.h"
#include "support/EngineFixture.h"

using namespace SaveTests;
using namespace Packages::SQLiteDatabase;
using Architecture::State::Providers::DataType;
using Packages::SQLiteDatabase::DatabasePrefs::UltimateKeyValue;

namespace {

struct RowItem {
    int Id = 0;
    std::string Name;
    bool operator==(const RowItem&) const = default;
};
ENGINE_TYPE(RowItem, "SaveTests.RowItem")
    .Field("Id", &RowItem::Id)
    .With(Engine::Sql::PrimaryKeyAttribute{})
    .Field("Name", &RowItem::Name);

class DatabaseSerializersTest : public Testing::EngineFixture {
protected:
    DatabaseSerializersTest() {
        Engine::Paths::SetPersistentFolder(temp.Str());
        db = std::make_shared<DataService>("slot.db");
        json = std::make_shared<JsonDatabaseDataSerializer>(db, JsonConverterEngineExtension::CreateSettings());
    }
    ~DatabaseSerializersTest() override { Engine::Paths::Reset(); }
    std::string Stored(const std::string& key) {
        auto row = db->GetRecord<UltimateKeyValue>([&](const UltimateKeyValue& r) { return r.Key == key; });
        return row && row->Value ? *row->Value : "<none>";
    }
    std::shared_ptr<DataService> db;
    std::shared_ptr<JsonDatabaseDataSerializer> json;
};

}  // namespace

TEST_F(DatabaseSerializersTest, RecordsAreCompactJsonUnderTheirKeyWithoutEngineObjects) {
    EXPECT_EQ(json->Deserialize<SpawnData>()->Count, 0);  // missing: a default record, nothing written
    EXPECT_EQ(Stored("Game.PlayerSpawn.SpawnData"), "<none>");

    auto d = std::make_shared<SpawnData>();
    d->Count = 2;
    d->Speed = 2.5f;
    d->Position = {0.5f, 1.0f, -3.0f};
    d->Object = Engine::SceneObject::Create("not stored");
    json->Serialize(d, DataType::Of<SpawnData>());
    EXPECT_EQ(Stored("Game.PlayerSpawn.SpawnData"),
              R"({"Count":2,"Speed":2.5,"Name":"","Position":{"x":0.5,"y":1.0,"z":-3.0}})");
    auto back = json->Deserialize<SpawnData>();
    EXPECT_EQ(back->Position, d->Position);
    EXPECT_EQ(back->Object, nullptr);

    json->Serialize(std::make_shared<EmptyData>(), DataType::Of<EmptyData>());
    EXPECT_EQ(Stored("Game.EmptyData"), "{}");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "{}"));
    EXPECT_TRUE(json->Deserialize<EmptyData>());
}

TEST_F(DatabaseSerializersTest, GameCompositeSendsCollectionsToTablesAndRecordsToKeys) {
    auto game = CreateGameDataSerializer(db);
    auto rows = std::make_shared<std::vector<RowItem>>(std::vector<RowItem>{{1, "a"}, {2, "b"}});
    game->Serialize(rows, DataType::Of<std::vector<RowItem>>());
    auto back = game->Deserialize<std::vector<RowItem>>();
    EXPECT_EQ(*back, *rows);
    EXPECT_EQ(Stored("SaveTests.RowItem[]"), "<none>");

    game->Serialize(std::make_shared<ClockData>(), DataType::Of<ClockData>());
    EXPECT_EQ(Stored("Game.Clock.ClockData"), R"({"Hours":0.0})");

    // A record with a field the table cannot hold is reported and written anyway.
    DatabaseDataSerializer table(db);
    table.Serialize(std::make_shared<SpawnData>(), DataType::Of<SpawnData>());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "Serializer will skip field Position in struct SpawnData"));
}
