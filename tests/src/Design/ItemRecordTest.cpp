/*
 * Checks item records from their key up to their stored rows. The key joins handler and slot as
 * handler_slot, and both equality and hashing rest on it. The builder tests need a live
 * DesignDatabase, because names, ids and stack limits are looked up in the design data. The table
 * tests write a file through one DataService, let it close, and read through a second one, so the
 * rows come from the file and not from a cache.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "DesignDatabase.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "engine/sql/SQLiteConnection.h"
#include "engine/text/Hash.h"
#include "support/LogCapture.h"

using Engine::LogLevel;
using Game::DataBase::Classes::ItemBase;
using Game::DataBase::Classes::ItemRecord;

// The last three constructor arguments are handler, slot and durability, so 3 and 12 give "3_12".
// SetComplexId runs the other way and splits the text back into both numbers. Without a slot the
// underscore stays, which keeps "3_" distinct from slot 0, "3_0".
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

// The keys lack a separator or a part, hold a non-number, or have a part too many. In "1_b" the
// handler part is valid, so both parts must be parsed before either is stored; otherwise the
// record would end up under handler 1 instead of staying "2_9".
TEST(ItemRecordKey, MalformedKeysAreLoggedAndChangeNothing) {
    Testing::LogCapture log;
    ItemRecord r(1, "x", 1, 2, 9, 0);
    for (const char* key : {"", "12", "_3", "a_1", "1_b", "1_2_3"}) {
        r.SetComplexId(key);
        EXPECT_EQ(r.ComplexId(), "2_9") << key;
        EXPECT_TRUE(log.Has(LogLevel::Error, std::string("[ItemRecord] Wrong ComplexId \"") + key + "\"")) << key;
    }
}

// The item plays no part in equality: wood and axe in slot 12 of handler 3 are equal, while the
// same wood in slot 13 is not.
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
    // Changing the copy's count to 1 must leave the source at 5.
    copy->SetCount(1);
    EXPECT_EQ(source.Count(), 5);
    EXPECT_EQ(copy->ComplexId(), "2_4");
    EXPECT_EQ(copy->SlotLimit(), 30);
    EXPECT_EQ(copy->Durability(), 7);
    EXPECT_EQ(ItemRecord::Builder::Copy(source)->Name(), "Wood");
}

// The tests never name db; its being alive is what lets the builder resolve names and ids.
class ItemRecordBuilder : public ::testing::Test {
protected:
    Testing::LogCapture log;
    Testing::DesignDatabase db{Testing::DesignSchemaSql() + Testing::DesignSampleSql()};
};

// Weapons, the hat and the whistle do not stack; materials, food, the chest, arrows and the box
// stack to 30. A new record belongs to handler 0 and has no slot until it is placed.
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
    // -1 is the id an unknown name receives, so such a record gets the limit of 30 as well.
    EXPECT_EQ(ItemRecord::Builder::InitializeStackLimit(-1), 30);
}

TEST_F(ItemRecordBuilder, CreateFromIdNameOrBase) {
    auto byId = ItemRecord::Builder::CreateRecord(13010001, 1);
    EXPECT_EQ(byId->Name(), "Axe");
    EXPECT_EQ(byId->SlotLimit(), 1);

    // An unknown id still yields a record, with an error in the log, so callers cannot rely on
    // null to notice it.
    auto unknownId = ItemRecord::Builder::CreateRecord(11999999, 3);
    EXPECT_EQ(unknownId->Name(), "");
    EXPECT_TRUE(log.Has(LogLevel::Error, "[GameConverter] Id : 11999999 Name Not found"));

    // An unknown name likewise yields a record, marked by id -1 and only a warning.
    auto unknownName = ItemRecord::Builder::CreateRecord("Unobtainium", 3);
    EXPECT_EQ(unknownName->Id(), -1);
    EXPECT_EQ(unknownName->SlotLimit(), 30);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Cant Find Name : \"Unobtainium\""));

    // The base holds just id, name and count, so the limit is worked out from the item.
    auto fromBase = ItemRecord::Builder::CreateRecord(ItemBase(18000001, "WolfWhistle", 1));
    EXPECT_EQ(fromBase->SlotLimit(), 1);
    EXPECT_EQ(ItemRecord::Builder::CreateDamagedRecord("Axe", 1, 42)->Durability(), 42);
}

TEST(ItemRecordTable, RowsWithAndWithoutSlotReadBack) {
    Testing::TempDir temp;
    const std::string path = (temp.Path() / "slot.db").string();
    {
        // The inner scope ends this service before the second one opens the same file.
        Packages::SQLiteDatabase::DataService game(path, false, true);
        game.CreateTable<ItemRecord>();
        auto wood = std::make_shared<ItemRecord>(11000001, "Wood", 5, 3, 12, 0);
        auto axe = std::make_shared<ItemRecord>(13010001, "Axe", 1, 3, std::nullopt, 90);
        wood->InitializeStackCount();
        axe->InitializeStackCount();
        game.WriteSingle(wood);
        game.WriteSingle(axe);
        // Commits both writes before the service is closed.
        game.CommitTransactions();
    }
    Packages::SQLiteDatabase::DataService game(path, false, true);
    auto rows = game.Table<ItemRecord>();
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0]->ComplexId(), "3_12");
    EXPECT_EQ((*rows)[0]->Count(), 5);
    EXPECT_EQ((*rows)[1]->ComplexId(), "3_");
    // The missing slot must come back as no value; read as 0 it would place the axe in the first
    // slot.
    EXPECT_EQ((*rows)[1]->SlotId(), std::nullopt);
    EXPECT_EQ((*rows)[1]->Durability(), 90);
    EXPECT_EQ((*rows)[1]->Name(), "Axe");
}

// Damaged rows of a slot's item table, read through the data service: each is logged once with its
// key and left in the file as it is; the sound rows read as stored.
TEST(StoredItemRows, ADamagedRowIsLoggedOnceAndLeftInTheFileUnused) {
    // Has to outlive the reads, since each row's item id is checked against the design data:
    // 11999999 is refused for that reason.
    Testing::DesignDatabase design(Testing::DesignSchemaSql() + Testing::DesignSampleSql());
    Testing::TempDir temp;
    const std::string path = temp.Str() + "/slot.db";
    Testing::LogCapture log;
    using Packages::SQLiteDatabase::DataService;
    struct Case {
        const char* kind;
        const char* values;  // ComplexId, HandlerId, SlotId, SlotLimit, Durability, Id, Name, Count
        const char* line;    // the reason logged
    };
    // Most rows spoil a single value of a sound one. 4294967297 is 2^32 + 1, so cut to 32 bits it
    // would read as a valid count of 1; it has to be refused by its width. In the '0_7' row the
    // columns say handler 0 and slot 0, which gives "0_0" and contradicts the stored key.
    const Case cases[] = {
        {"a negative count", "'0_5', 0, 5, 30, 0, 11000001, 'Wood', -5", "count -5 is outside 1..30"},
        {"a zero count", "'0_5', 0, 5, 30, 0, 11000001, 'Wood', 0", "count 0 is outside 1..30"},
        {"a count above its stack", "'0_5', 0, 5, 30, 0, 11000001, 'Wood', 31", "count 31 is outside 1..30"},
        {"a text count", "'0_5', 0, 5, 30, 0, 11000001, 'Wood', 'many'", "Count holds the text \"many\""},
        {"no count", "'0_5', 0, 5, 30, 0, 11000001, 'Wood', NULL", "Count holds no value"},
        {"a count past 32 bits", "'0_5', 0, 5, 30, 0, 11000001, 'Wood', 4294967297",
         "Count holds the integer 4294967297, not a 32-bit integer"},
        {"a real count", "'0_5', 0, 5, 30, 0, 11000001, 'Wood', 1e300", "Count holds the real number 1e+300"},
        {"a slot past the equipment", "'1_20', 1, 20, 1, 0, 13010001, 'Axe', 1", "slot 20 is outside its storage"},
        {"a negative slot", "'0_-3', 0, -3, 30, 0, 11000001, 'Wood', 1", "slot -3 is outside its storage"},
        {"a slot another row holds", "'0_7', 0, 0, 30, 0, 11000001, 'Wood', 1",
         "its key does not match its HandlerId and SlotId (0_0)"},
        {"an unknown item", "'0_5', 0, 5, 30, 0, 11999999, 'Nothing', 1", "the design data knows no item 11999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Gives each case a new file; removing one that does not exist yet is no error.
        std::filesystem::remove(path);
        {
            DataService db(path, false, true);
            db.CreateTable<ItemRecord>();
            // The rows go in as raw SQL because an ItemRecord could not carry values such as the
            // text 'many' or NULL as its count.
            Engine::Sql::SQLiteConnection& raw = *db.Connection();
            // A sound neighbour, to show that a damaged row does not take the rest of the table
            // with it.
            raw.Execute(
                "insert into ItemRecord (ComplexId, HandlerId, SlotId, SlotLimit, Durability, Id, Name, Count) "
                "values ('0_0', 0, 0, 30, 0, 11000001, 'Wood', 7)");
            raw.Execute(std::string("insert into ItemRecord (ComplexId, HandlerId, SlotId, SlotLimit, Durability, Id, "
                                    "Name, Count) values (") +
                        c.values + ")");
        }
        DataService db(path, false, true);
        // Drops what setting up the case logged, so the count of one error below belongs to the
        // read alone.
        log.Clear();
        auto rows = db.Table<ItemRecord>();
        ASSERT_EQ(rows->size(), 1u) << log.Dump();
        EXPECT_EQ(rows->front()->ComplexId(), "0_0");
        EXPECT_EQ(rows->front()->Count(), 7);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
        EXPECT_TRUE(log.Has(LogLevel::Error, "[DataService] The ItemRecord row ")) << log.Dump();
        EXPECT_TRUE(log.Has(LogLevel::Error, c.line)) << log.Dump();
        EXPECT_TRUE(log.Has(LogLevel::Error, "; it is left in the file unused")) << log.Dump();
        // Read again (the cache dropped): no second line; the row is still there.
        db.DeleteCache<ItemRecord>();
        // The row is read from the file again, yet the errors stay at one, so what was already
        // reported is remembered apart from the cache.
        EXPECT_EQ(db.Table<ItemRecord>()->size(), 1u);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
        // One sound and one damaged row make 2: reading skips the bad row but does not delete it.
        EXPECT_EQ(std::get<std::int64_t>(db.Connection()->ExecuteScalar("select count(*) from ItemRecord").value), 2);
    }
}
