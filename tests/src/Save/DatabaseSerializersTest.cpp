/*
 * Checks what saved state looks like once it is in the database. A single record becomes JSON text
 * stored under its registered type name, while a vector of records goes to a table of its own. The
 * serializer and the Stored() helper share one database service, so a test writes through the
 * first and reads the raw text with the second. The member names given in the ENGINE_TYPE
 * registrations are the names that appear in that text. Passing a DataType to Serialize applies
 * the settings for engine values, which the short generic form does without.
 */
#include <gtest/gtest.h>

#include "CommonCode/Packages/SQLiteDatabase/GameDataSerializer.h"
#include "CommonCode/Packages/SQLiteDatabase/UltimateKeyValue.h"
#include "SaveTestRecords.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Paths.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Texture.h"
#include "engine/sql/TableMapping.h"
#include "support/EngineFixture.h"

using namespace SaveTests;
using namespace Packages::SQLiteDatabase;
using Architecture::State::Providers::DataType;
using Packages::SQLiteDatabase::DatabasePrefs::UltimateKeyValue;

namespace {

// A row for the table path; the defaulted comparison lets whole vectors be compared after reading
// back.
struct RowItem {
    int Id = 0;
    std::string Name;
    bool operator==(const RowItem&) const = default;
};
// With() applies to the field named just before it, so Id is the primary key and Name a plain
// column.
ENGINE_TYPE(RowItem, "SaveTests.RowItem")
    .Field("Id", &RowItem::Id)
    .With(Engine::Sql::PrimaryKeyAttribute{})
    .Field("Name", &RowItem::Name);

// A game component: its own members are saved, those its engine bases declare are not.
struct GearPart : Engine::Component {
    // The value is there to be recognised in the stored text as "health":7.
    int health = 7;
};
ENGINE_TYPE(GearPart, "SaveTests.GearPart").Base<Engine::Component>().Field("health", &GearPart::health);

// One member for each kind of engine value, reference and asset. With the settings Position,
// Rotation, Tint, Part and Shape are written, while Holder, Skin, Sound and Icon leave no trace in
// the text.
struct GearData {
    Engine::Vector3 Position;
    Engine::Quaternion Rotation;
    Engine::Color Tint;
    Engine::Ref<Engine::SceneObject> Holder;
    Engine::Ref<GearPart> Part;
    Engine::Ref<Engine::Renderer> Shape;
    std::shared_ptr<Engine::Material> Skin;
    Engine::AudioClipPtr Sound;
    std::shared_ptr<Engine::Texture> Icon;
};
ENGINE_TYPE(GearData, "Game.GearData")
    .Field("Position", &GearData::Position)
    .Field("Rotation", &GearData::Rotation)
    .Field("Tint", &GearData::Tint)
    .Field("Holder", &GearData::Holder)
    .Field("Part", &GearData::Part)
    .Field("Shape", &GearData::Shape)
    .Field("Skin", &GearData::Skin)
    .Field("Sound", &GearData::Sound)
    .Field("Icon", &GearData::Icon);

class DatabaseSerializersTest : public Testing::EngineFixture {
protected:
    // The persistent folder is pointed at the temporary one before the service is made from a bare
    // file name. The setting is static and outlives the fixture, which is why the destructor
    // resets it.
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
    // Set on purpose to a live object: the expected text below has no "Object" member, and the
    // record read back holds null there.
    d->Object = Engine::SceneObject::Create("not stored");
    json->Serialize(d, DataType::Of<SpawnData>());
    // Members follow in a fixed order without spaces, whole floats keep their ".0", and the empty
    // name is written rather than skipped.
    EXPECT_EQ(Stored("Game.PlayerSpawn.SpawnData"),
              R"({"Count":2,"Speed":2.5,"Name":"","Position":{"x":0.5,"y":1.0,"z":-3.0}})");
    auto back = json->Deserialize<SpawnData>();
    EXPECT_EQ(back->Position, d->Position);
    EXPECT_EQ(back->Object, nullptr);

    // A record without members is still stored, as "{}", but it also leaves an entry at exception
    // level in the log. Reading it back gives an object, not null.
    json->Serialize(std::make_shared<EmptyData>(), DataType::Of<EmptyData>());
    EXPECT_EQ(Stored("Game.EmptyData"), "{}");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "{}"));
    EXPECT_TRUE(json->Deserialize<EmptyData>());
}

TEST_F(DatabaseSerializersTest, GameCompositeSendsCollectionsToTablesAndRecordsToKeys) {
    auto game = CreateGameDataSerializer(db);
    auto rows = std::make_shared<std::vector<RowItem>>(std::vector<RowItem>{{1, "a"}, {2, "b"}});
    // The composite chooses by type: the vector goes to the table, so no key is written for it,
    // whereas the clock record further down ends up under its key.
    game->Serialize(rows, DataType::Of<std::vector<RowItem>>());
    auto back = game->Deserialize<std::vector<RowItem>>();
    EXPECT_EQ(*back, *rows);
    EXPECT_EQ(Stored("SaveTests.RowItem[]"), "<none>");

    game->Serialize(std::make_shared<ClockData>(), DataType::Of<ClockData>());
    EXPECT_EQ(Stored("Game.Clock.ClockData"), R"({"Hours":0.0})");

    // A record with a field the table cannot hold is reported and written anyway.
    DatabaseDataSerializer table(db);
    // The table serializer is called directly here, because the composite would have sent this
    // single record to a key instead.
    table.Serialize(std::make_shared<SpawnData>(), DataType::Of<SpawnData>());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "Serializer will skip field Position in struct SpawnData"));
}

TEST_F(DatabaseSerializersTest, SavedStateSettingsWriteEngineValuesAndLeaveEngineObjectsOut) {
    auto* cart = Engine::SceneObject::Create("Cart");
    auto d = std::make_shared<GearData>();
    // Rotation is left alone, so the expected text shows the identity quaternion with w at 1.
    d->Position = {1.0f, 2.0f, 3.0f};
    d->Tint = Engine::Color(1.0f, 0.0f, 0.0f, 0.5f);
    d->Holder = cart;
    d->Part = cart->AddComponent<GearPart>();
    d->Part->SetName("Wheel");  // declared by the engine's object class: not saved
    d->Shape = cart->AddComponent<Engine::LineRenderer>();
    d->Skin = std::make_shared<Engine::Material>(nullptr, "Wood");
    d->Sound = Engine::MakeAudioClip("Creak", 1.0f);
    d->Icon = std::make_shared<Engine::Texture>(4, 4, "Icon");
    json->Serialize(d, DataType::Of<GearData>());
    // Engine values in the engine utility's form; a game component by its own members; an engine
    // class that is not listed (a renderer) by the utility's text of it.
    EXPECT_EQ(Stored("Game.GearData"),
              R"({"Position":{"x":1.0,"y":2.0,"z":3.0},"Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},)"
              R"("Tint":{"r":1.0,"g":0.0,"b":0.0,"a":0.5},"Part":{"health":7},"Shape":{}})");

    // Values survive the round trip. Part stays empty even though the text holds an object for it,
    // so a loaded record needs its references set again by other means.
    auto back = json->Deserialize<GearData>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Position, d->Position);
    EXPECT_EQ(back->Tint, d->Tint);
    EXPECT_FALSE(back->Part) << "engine objects are not made from saved state";
    EXPECT_FALSE(back->Holder);
    EXPECT_EQ(back->Skin, nullptr);

    json->Serialize(d);  // the generic form writes without the settings: no engine objects at all
    EXPECT_EQ(Stored("Game.GearData").find("Part"), std::string::npos) << Stored("Game.GearData");

    // Clearing both references shows two different outcomes: a game component is written as an
    // explicit null, while the renderer member disappears from the text.
    d->Part = nullptr;  // nothing referred to: the member is null
    d->Shape = nullptr;
    json->Serialize(d, DataType::Of<GearData>());
    EXPECT_NE(Stored("Game.GearData").find(R"("Part":null)"), std::string::npos) << Stored("Game.GearData");
    EXPECT_EQ(Stored("Game.GearData").find("Shape"), std::string::npos) << "the converter writes nothing for none";
}
