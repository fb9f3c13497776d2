/*
 * Checks the design and record row classes in memory, without a database: how they map to tables,
 * what they compute from their fields, and how they compare, add and copy.
 */
#include <gtest/gtest.h>

#include "Game/Core/DataBase/Classes/ArmourData.h"
#include "Game/Core/DataBase/Classes/AttackBalance.h"
#include "Game/Core/DataBase/Classes/ChestRecord.h"
#include "Game/Core/DataBase/Classes/CraftPivot.h"
#include "Game/Core/DataBase/Classes/CraftRecord.h"
#include "Game/Core/DataBase/Classes/DropBalance.h"
#include "Game/Core/DataBase/Classes/InventoryRecord.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "engine/sql/TableMapping.h"

using namespace Game::DataBase::Classes;

// The table name need not match the class: ArmourData reads ArmourBalance. CanPickup is computed,
// so it must not turn up as a column. The column check covers order too, from the key ComplexId to
// Count.
TEST(DesignRows, TableNamesAndColumns) {
    EXPECT_EQ(Engine::Sql::TableMapping::Get<ArmourData>().TableName(), "ArmourBalance");
    EXPECT_EQ(Engine::Sql::TableMapping::Get<CraftRecord>().TableName(), "CraftTable");
    EXPECT_EQ(Engine::Sql::TableMapping::Get<DropBalance>().TableName(), "SourceDrop");
    EXPECT_EQ(Engine::Sql::TableMapping::Get<SourceBalance>().TableName(), "SourceBalance");
    EXPECT_EQ(Engine::Sql::TableMapping::Get<SourceBalance>().FindColumn("CanPickup"), nullptr);

    const auto& items = Engine::Sql::TableMapping::Get<ItemRecord>();
    ASSERT_NE(items.PrimaryKey(), nullptr);
    EXPECT_EQ(items.PrimaryKey()->name, "ComplexId");
    std::vector<std::string> names;
    for (auto& c : items.Columns()) names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ComplexId", "HandlerId", "SlotId", "SlotLimit", "Durability", "Id",
                                               "Name", "Count"}));
}

TEST(DesignRows, SourceBalanceDefaultsAndComputedValues) {
    SourceBalance fresh("Bush");
    EXPECT_FALSE(fresh.HasPeriodicDrop());
    EXPECT_EQ(fresh.RespawnTime(), -1.0f);
    EXPECT_TRUE(fresh.CanPickup());  // MaxHealth 0, InteractTime 0
    // An interact time of -1 alone turns pickup off; the health is still 0 here.
    fresh.SetInteractTime(-1);
    EXPECT_FALSE(fresh.CanPickup());
    fresh.SetMaxHealth(20);
    // A period of 20 against a health of 20 is not a regular drop, since the two are equal.
    fresh.SetDropPeriod(20);
    EXPECT_FALSE(fresh.IsRegularDrop());
    EXPECT_EQ(fresh.ToString(), "HP: 20 FoodChain : 0 ");
    const Game::DataBase::Classes::IBalance& asBalance = fresh;
    EXPECT_EQ(asBalance.SourceName(), "Bush");
}

// The recipes differ in result, yet sharing RecepieId 7 makes them equal, and the hash is that
// same 7, as equal keys need equal hashes.
TEST(DesignRows, CraftPivotComparerByRecipe) {
    CraftPivot a(13010001, 1), b(11000001, 4);
    a.RecepieId = b.RecepieId = 7;
    EXPECT_TRUE(a.Equals(a, b));
    EXPECT_EQ(a.GetHashCode(b), 7);
    EXPECT_EQ(a.ToString(), "[ RecepieId : 7, ResultId 13010001]");
}

TEST(DesignRows, ObsoleteRecordsAddOnlySameIds) {
    InventoryRecord a, b;
    a.Id = 1;
    a.Count = 2;
    b.Id = 2;
    b.Count = 5;
    // The ids are checked before anything is added, so after the throw both counts are as they
    // were.
    EXPECT_THROW(a + b, std::invalid_argument);
    EXPECT_EQ(a.Count, 2);
    EXPECT_EQ(b.Count, 5);
    b.Id = 1;
    // The operator adds into its left operand and returns it: a goes from 2 to 7, and the chest
    // made from it below therefore holds 7.
    EXPECT_EQ(&(a + b), &a);
    EXPECT_EQ(a.Count, 7);

    auto chest = ChestRecord::FromInventoryRecord(&a, 4);
    EXPECT_EQ(chest->HandlerId(), 4);
    EXPECT_EQ(chest->ToString(), "[InventoryDB_Record: ItemID=1, name=,  count=7, durability=0, handlerId = 4");
    EXPECT_EQ(ChestRecord::FromInventoryRecord(nullptr, 4), nullptr);
}

TEST(DesignRows, AttackBalanceCopies) {
    AttackBalance a;
    a.AttackSource = "Axe";
    a.Slash = 15;
    AttackBalance copy(&a);
    EXPECT_EQ(copy.AttackSource, "Axe");
    EXPECT_EQ(copy.Slash, 15.0f);
    // A null source is accepted and gives a row that can be read.
    EXPECT_EQ(AttackBalance(nullptr).AttackSource, "");
    auto clone = a.Clone();
    EXPECT_EQ(clone->Slash, 15.0f);
    // The clone is a separate object, not a second handle on the same row.
    EXPECT_NE(clone.get(), &a);
}
