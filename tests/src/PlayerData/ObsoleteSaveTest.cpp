/*
 * Covers two older ways of saving: a SerialArray of wrecks turned into JSON and kept in a
 * key-value table, and the binary table file of BinSaveToFile. The round trips write with one
 * object and read with a freshly built one, so the values have to pass through the disk.
 * BinSaveToFile reads its file when the records are asked for, not on construction, which is why
 * the last test expects a damaged file to throw from CurrentRecords.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CommonCode/Packages/SQLiteDatabase/DataBasePrefs.h"
#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "Game/Core/SaveSystems/Obsolete/BinSaveToFile.h"
#include "Game/Core/SaveSystems/Obsolete/SerialArray.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/serialization/JsonUtility.h"
#include "support/EngineFixture.h"

using namespace Patterns::SaveSystems::Obsolete;
using Packages::SQLiteDatabase::DataService;
using Packages::SQLiteDatabase::DatabasePrefs::DataBasePrefs;

class ObsoleteSaveTest : public Testing::EngineFixture {
protected:
    std::string File(const std::string& name = "save.bin") { return temp.Str() + "/" + name; }
};

TEST_F(ObsoleteSaveTest, WreckListRoundTripThroughTheKeyValueStore) {
    // Needed before the DataService is built, since the database is opened by a bare file name.
    Engine::Paths::SetPersistentFolder(temp.Str());
    auto* wreck = Engine::SceneObject::Create("Wreck");
    // These coordinates are exact in binary floating point, so the JSON text is predictable and
    // the later comparison can demand equality.
    wreck->GetTransform().SetPosition({10.5f, -2.0f, 300.25f});
    wreck->GetTransform().SetRotation(Engine::Quaternion(0.0f, 0.70710677f, 0.0f, 0.70710677f));
    // The first entry leaves out the extra text, which then appears as an empty extendedInfo in
    // the JSON.
    SerialArray list({SerialObject(*wreck, "ShipWreck_01"), SerialObject(*wreck, "ShipWreck_02", "note")});

    std::string json = Engine::JsonUtility::ToJson(list);
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test.
    // It fixes field names and order but stops before the rotation numbers, whose printed digits
    // are left open.
    EXPECT_EQ(
        json.rfind(
            R"({"SerialObjects":[{"_path":"ShipWreck_01","extendedInfo":"","position":{"X":10.5,"Y":-2.0,"Z":300.25},"rotation":{"W":)",
            0),
        0u)
        << json;
    {
        // The block ends the life of the first service and prefs after the commit, so the lookup
        // below works from the file and not from objects still in memory.
        auto service = std::make_shared<DataService>("1slot.db");
        service->CreateTable<Packages::SQLiteDatabase::DatabasePrefs::UltimateKeyValue>();
        DataBasePrefs prefs(service);
        prefs.WriteKey("7WRECK", json);
        service->CommitTransactions();
    }
    auto service = std::make_shared<DataService>("1slot.db");
    DataBasePrefs prefs(service);
    auto back = Engine::JsonUtility::FromJson<SerialArray>(prefs.GetKey<std::string>("7WRECK"));
    ASSERT_TRUE(back.Ok()) << back.Error();
    ASSERT_EQ(back.Value().SerialObjects.size(), 2u);
    // The second entry is checked because it is the one with extra text.
    const SerialObject& second = back.Value().SerialObjects[1];
    EXPECT_EQ(second.ObjectName(), "ShipWreck_02");
    EXPECT_EQ(second.getExtendedInfo(), "note");
    EXPECT_EQ(second.Position(), Engine::Vector3(10.5f, -2.0f, 300.25f));
    EXPECT_FLOAT_EQ(second.Rotation().y, 0.70710677f);
    EXPECT_FLOAT_EQ(second.Rotation().w, 0.70710677f);
    Engine::Paths::Reset();
}

TEST_F(ObsoleteSaveTest, TableFileRoundTripOfEveryValueKind) {
    {
        BinSaveToFile save(File());
        EXPECT_TRUE(save.CurrentRecords().empty()) << "a missing file is an empty table";
        // Asking for the records of a missing file must not create it.
        EXPECT_FALSE(Engine::Files::Exists(File()));
        save.SetKey("flag", true);
        save.SetKey("count", std::int32_t{-5});
        // 2 to the power 40 does not fit in 32 bits, so a value stored too narrowly would come
        // back changed.
        save.SetKey("big", std::int64_t{1} << 40);
        save.SetKey("ratio", 0.25f);
        // One third has no exact binary form; passing it through a float would alter it and break
        // the exact comparison after loading.
        save.SetKey("exact", 1.0 / 3.0);
        save.SetKey("name", std::string("wreck"));
        save.SetKey("raw", std::vector<std::uint8_t>{0, 255, 7});
        // An empty value is stored under its key like other values. GetKey also returns monostate
        // for an absent key, so HasKey is what tells the two apart.
        save.SetKey("none", std::monostate{});
        auto wrecks = std::make_shared<SerialArray>(std::vector<SerialObject>(1));
        wrecks->SerialObjects[0]._path = "Boat";
        // Objects travel inside a BinRecord: Of wraps the shared pointer, and As<SerialArray>()
        // gives a typed pointer back after loading, tested for null before use.
        save.SetKey("wrecks", BinRecord::Of(wrecks));
        save.SetKey("count", std::int32_t{6});  // replaces
        save.WriteAll();
    }
    BinSaveToFile load(File());
    // Ten SetKey calls were made on nine different keys, because count was set twice and kept its
    // last value, 6.
    EXPECT_EQ(load.CurrentRecords().size(), 9u);
    EXPECT_EQ(std::get<bool>(load.GetKey("flag")), true);
    EXPECT_EQ(std::get<std::int32_t>(load.GetKey("count")), 6);
    EXPECT_EQ(std::get<std::int64_t>(load.GetKey("big")), std::int64_t{1} << 40);
    EXPECT_EQ(std::get<float>(load.GetKey("ratio")), 0.25f);
    EXPECT_EQ(std::get<double>(load.GetKey("exact")), 1.0 / 3.0);
    EXPECT_EQ(std::get<std::string>(load.GetKey("name")), "wreck");
    EXPECT_EQ(std::get<std::vector<std::uint8_t>>(load.GetKey("raw")), (std::vector<std::uint8_t>{0, 255, 7}));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(load.GetKey("none")));
    EXPECT_TRUE(load.HasKey("none"));
    auto wrecks = std::get<BinRecord>(load.GetKey("wrecks")).As<SerialArray>();
    ASSERT_TRUE(wrecks);
    EXPECT_EQ(wrecks->SerialObjects.at(0).ObjectName(), "Boat");
    load.DeleteKey("flag");
    EXPECT_FALSE(load.HasKey("flag"));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(load.GetKey("absent")));
    BinSaveToFile::DeleteFile(File());
    EXPECT_FALSE(Engine::Files::Exists(File()));
}

TEST_F(ObsoleteSaveTest, ShortForeignAndBrokenFiles) {
    // Files this short hold too little to decode, and they count as empty instead of raising an
    // error.
    for (std::size_t size : {0u, 1u}) {
        ASSERT_TRUE(Engine::Files::WriteAllBytes(File(), Engine::Bytes(size, 'B')));
        BinSaveToFile save(File());
        EXPECT_TRUE(save.CurrentRecords().empty()) << size << " bytes load as an empty table";
    }

    // A well-formed file whose value is not a table.
    auto single = BinSaveToFile::Encode({});
    // Keeps the first four bytes of an encoded empty table, so the file still starts like a real
    // one, and then puts a different kind of value, marked 'I', where the table would be.
    single.resize(4);
    single.push_back('I');
    for (int i = 0; i < 4; ++i) single.push_back(1);
    ASSERT_TRUE(Engine::Files::WriteAllBytes(File(), single));
    BinSaveToFile foreign(File());
    // A readable value of the wrong kind gives an empty optional, in contrast to the cut file
    // below, which throws.
    EXPECT_FALSE(foreign.Load().has_value());
    EXPECT_TRUE(foreign.CurrentRecords().empty());

    // Cut in the middle of a value: logged and thrown, nothing replaced.
    BinTable table{{"name", std::string("a long enough text")}};
    auto bytes = BinSaveToFile::Encode(table);
    // Three bytes fewer than were encoded, so reading runs out of data before the table is
    // complete.
    bytes.resize(bytes.size() - 3);
    ASSERT_TRUE(Engine::Files::WriteAllBytes(File(), bytes));
    BinSaveToFile broken(File());
    EXPECT_THROW(broken.CurrentRecords(), BinSaveError);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Exeption: Unexpected end of data"), 1);
    EXPECT_EQ(Engine::Files::ReadAllBytes(File())->size(), bytes.size());
}
