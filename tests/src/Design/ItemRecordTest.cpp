#include <gtest/gtest.h>

#include "DesignDatabase.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "engine/text/Hash.h"
#include "support/LogCapture.h"

using Engine::LogLevel;
using Game::DataBase::Classes::ItemBase;
using Game::DataBase::Classes::ItemRecord;

TEST(ItemRecordKey, WriteAndParse) {
    ItemRecord r(11000001, "Wood", 5, 3, 12, 0);
    EXPECT_EQ(r.ComplexId(), "3_12");

    r.SetComplexId("7_0");
    EXPECT_EQ(r.HandlerId(), 7);
    EXPECT_EQ(r.SlotId(), 0);

    ItemRecord unplaced(11000001, "Wood", 5, 3, std::nullopt, 0);
    EXPECT_EQ(unplaced.ComplexId(), "3_");
    EXPECT_EQ(unplaced.ToString(), "[ Id : 11000001; Name : Wood; Count : 5]\t[SlotId : ; HandlerId : 3]");

    // A stored key without a slot reads back as a record without a slot.
    r.SetComplexId("4_");
    EXPECT_EQ(r.HandlerId(), 4);
    EXPECT_EQ(r.SlotId(), std::nullopt);
    EXPECT_EQ(r.ComplexId(), "4_");
}

TEST(ItemRecordKey, MalformedKeysAreLoggedAndChangeNothing) {
    Testing::LogCapture log;
    ItemRecord r(1, "x", 1, 2, 9, 0);
    for (const char* key : {"", "12", "_3", "a_1", "1_b", "1_2_3"}) {
        r.SetComplexId(key);
        EXPECT_EQ(r.ComplexId(), "2_9") << key;
        EXPECT_TRUE(log.Has(LogLevel::Error, std::string("[ItemRecord] Wrong ComplexId \"") + key + "\"")) << key;
    }
}

TEST(ItemRecordKey, EqualityByKey) {
    ItemRecord a(11000001, "Wood", 5, 3, 12, 0);
    ItemRecord b(13010001, "Axe", 1, 3, 12, 80);
    ItemRecord c(11000001, "Wood", 5, 3, 13, 0);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.GetHashCode(), Engine::TextHash("3_12"));
    EXPECT_FALSE(a == c);
    EXPECT_FALSE(a.Equals(nullptr));

    // The mapper's parameterless row reads handler 0 until set.
    ItemRecord blank;
    EXPECT_EQ(blank.ComplexId(), "0_");
}

TEST(ItemRecordCopy, IsASeparateRecord) {
    ItemRecord source(11000001, "Wood", 5, 2, 4, 7);
    source.SetSlotLimit(30);
    auto copy = source.Copy();
    copy->SetCount(1);
    EXPECT_EQ(source.Count(), 5);
    EXPECT_EQ(copy->ComplexId(), "2_4");
    EXPECT_EQ(copy->SlotLimit(), 30);
    EXPECT_EQ(copy->Durability(), 7);
    EXPECT_EQ(ItemRecord::Builder::Copy(source)->Name(), "Wood");
}

class ItemRecordBuilder : public ::testing::Test {
protected:
    Testing::LogCapture log;
    Testing::DesignDatabase db{Testing::DesignSchemaSql() + Testing::DesignSampleSql()};
};

TEST_F(ItemRecordBuilder, StackLimitsByItemType) {
    struct Case {
        const char* name;
        int limit;
    } cases[] = {{"Axe", 1},    {"Bow", 1},          {"LeatherHat", 1}, {"WolfWhistle", 1}, {"Wood", 30},
                 {"Berry", 30}, {"WoodenChest", 30}, {"Arrow", 30},     {"SmallBox", 30}};
    for (auto c : cases) {
        auto r = ItemRecord::Builder::CreateRecord(c.name, 2);
        EXPECT_EQ(r->SlotLimit(), c.limit) << c.name;
        EXPECT_EQ(r->Name(), c.name);
        EXPECT_EQ(r->Count(), 2);
        EXPECT_EQ(r->HandlerId(), 0);
        EXPECT_EQ(r->SlotId(), std::nullopt);
        EXPECT_EQ(r->Durability(), 0);
    }
    EXPECT_EQ(ItemRecord::Builder::InitializeStackLimit(-1), 30);
}

TEST_F(ItemRecordBuilder, CreateFromIdNameOrBase) {
    auto byId = ItemRecord::Builder::CreateRecord(13010001, 1);
    EXPECT_EQ(byId->Name(), "Axe");
    EXPECT_EQ(byId->SlotLimit(), 1);

    auto unknownId = ItemRecord::Builder::CreateRecord(11999999, 3);
    EXPECT_EQ(unknownId->Name(), "");
    EXPECT_TRUE(log.Has(LogLevel::Error, "[GameConverter] Id : 11999999 Name Not found"));

    auto unknownName = ItemRecord::Builder::CreateRecord("Unobtainium", 3);
    EXPECT_EQ(unknownName->Id(), -1);
    EXPECT_EQ(unknownName->SlotLimit(), 30);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Cant Find Name : \"Unobtainium\""));

    auto fromBase = ItemRecord::Builder::CreateRecord(ItemBase(18000001, "WolfWhistle", 1));
    EXPECT_EQ(fromBase->SlotLimit(), 1);
    EXPECT_EQ(ItemRecord::Builder::CreateDamagedRecord("Axe", 1, 42)->Durability(), 42);
}

TEST(ItemRecordTable, RowsWithAndWithoutSlotReadBack) {
    Testing::TempDir temp;
    const std::string path = (temp.Path() / "slot.db").string();
    {
        Packages::SQLiteDatabase::DataService game(path, false, true);
        game.CreateTable<ItemRecord>();
        game.WriteSingle(std::make_shared<ItemRecord>(11000001, "Wood", 5, 3, 12, 0));
        game.WriteSingle(std::make_shared<ItemRecord>(13010001, "Axe", 1, 3, std::nullopt, 90));
        game.CommitTransactions();
    }
    Packages::SQLiteDatabase::DataService game(path, false, true);
    auto rows = game.Table<ItemRecord>();
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0]->ComplexId(), "3_12");
    EXPECT_EQ((*rows)[0]->Count(), 5);
    EXPECT_EQ((*rows)[1]->ComplexId(), "3_");
    EXPECT_EQ((*rows)[1]->SlotId(), std::nullopt);
    EXPECT_EQ((*rows)[1]->Durability(), 90);
    EXPECT_EQ((*rows)[1]->Name(), "Axe");
}
