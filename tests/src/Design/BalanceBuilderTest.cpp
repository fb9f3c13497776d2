/*
 * Checks the conversion between flat rows of id, property name and text value and typed balance
 * records. GroupById gathers the rows of each id, ToClass builds one record per group by matching
 * property names and converting the texts, and ToUltimate turns a record back into rows, which can
 * be grouped and built again. A value that cannot be converted raises BalanceBuildError. The last
 * test covers Lootbox, which parses its pairs from JSON text and makes results from them.
 */
#include <gtest/gtest.h>

#include "Game/Core/DataBase/BalanceBuilderExtensions.h"
#include "Game/Core/DataBase/Classes/Food.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/DataBase/Classes/Weapon.h"
#include "Game/Lootbox/Data/Lootbox.h"

using namespace Game::DataBase::Classes;
using Game::Character::EquipSystem::EquipReference;
using Game::Character::PlayerAttack::AttackType;
using Patterns::Portable::SQLiteDatabase::BalanceBuilderExtensions;
using Patterns::Portable::SQLiteDatabase::BalanceBuildError;
using Patterns::Portable::SQLiteDatabase::UltimateData;
using Patterns::Portable::SQLiteDatabase::UltimateDataGroup;

namespace {
// The elements of an initializer list are const, so each row is copied into a shared object of its
// own.
std::vector<std::shared_ptr<UltimateData>> Rows(std::initializer_list<UltimateData> rows) {
    std::vector<std::shared_ptr<UltimateData>> out;
    for (const auto& r : rows) out.push_back(std::make_shared<UltimateData>(r));
    return out;
}
}  // namespace

// The ids arrive as 13, 10, 13, 10 and come out as groups 10 and 13. Rows keep their input order
// inside a group, and this matters because the first row of a property wins when a record is
// built.
TEST(BalanceBuilder, GroupsByIdStablyInAscendingOrder) {
    auto groups = BalanceBuilderExtensions::GroupById(
        Rows({{13, "Name", "Axe"}, {10, "Name", "Berry"}, {13, "Name", "Second"}, {10, "FoodRegen", "5"}}));
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Key, 10);
    EXPECT_EQ(groups[0].Rows[1]->PropertyName, "FoodRegen");
    EXPECT_EQ(groups[1].Key, 13);
    EXPECT_EQ(groups[1].Rows[0]->Value, "Axe");
    EXPECT_EQ(groups[1].Rows[1]->Value, "Second");
    EXPECT_TRUE(BalanceBuilderExtensions::ToClass<Food>({}).empty());
}

TEST(BalanceBuilder, MatchingRules) {
    auto groups = BalanceBuilderExtensions::GroupById(Rows({
        {10000001, "Name", "Berry"},
        {10000001, "Name", "Later"},  // the earlier row wins
        {10000001, "Id", "42"},       // never read: the id is the group key
        {10000001, "FoodRegen", "5"},
        {10000001, "WaterRegen", ""},      // empty: keeps the default
        {10000001, "EnergyRegen", "1.5"},  // point as decimal separator
        {10000001, "Unknown", "x"},        // no such property: ignored
        {10000002, "Other", "y"},          // a group with no property rows still yields a record
    }));
    auto foods = BalanceBuilderExtensions::ToClass<Food>(groups);
    // One record per group: the second group has just an unknown property, so its record carries
    // the group's id and default values.
    ASSERT_EQ(foods.size(), 2u);
    EXPECT_EQ(foods[0]->Id(), 10000001);
    EXPECT_EQ(foods[0]->Name(), "Berry");
    EXPECT_EQ(foods[0]->FoodRegen(), 5);
    EXPECT_EQ(foods[0]->WaterRegen(), 0);
    // 1.5 has an exact float form, so comparing with EXPECT_EQ is sound.
    EXPECT_EQ(foods[0]->EnergyRegen(), 1.5f);
    EXPECT_EQ(foods[1]->Id(), 10000002);
    EXPECT_EQ(foods[1]->Name(), "");
}

// ToClass does not check that the rows were meant for the class. Food takes Name and StackCount
// from a weapon's rows, skips the three properties it lacks and keeps its defaults for the rest.
TEST(BalanceBuilder, OneClassFromAnotherItemsRows) {
    auto weaponRows = BalanceBuilderExtensions::GroupById(Rows({{13010001, "Name", "Axe"},
                                                                {13010001, "StackCount", "1"},
                                                                {13010001, "EquipReference", "Weapon"},
                                                                {13010001, "AttackType", "Melee"},
                                                                {13010001, "Durability", "100"}}));
    auto food = BalanceBuilderExtensions::ToClass<Food>(weaponRows).at(0);
    EXPECT_EQ(food->Id(), 13010001);
    EXPECT_EQ(food->Name(), "Axe");
    EXPECT_EQ(food->StackCount(), 1);
    EXPECT_EQ(food->FoodRegen(), 0);
    EXPECT_EQ(food->EnergyRegen(), 0.0f);

    auto weapon = BalanceBuilderExtensions::ToClass<Weapon>(weaponRows).at(0);
    EXPECT_EQ(weapon->EquipReference(), EquipReference::Weapon);
    EXPECT_EQ(weapon->AttackType(), AttackType::Melee);
    EXPECT_EQ(weapon->Durability(), 100);
    // The text stops at EquipReference; the weapon's AttackType and Durability are not part of it.
    EXPECT_EQ(weapon->ToString(), "[BaseItem: Id=13010001, Name=Axe, StackCount=1, EquipReference=Weapon]");
}

TEST(BalanceBuilder, FailedConversionsAbortTheWholeBuild) {
    // The numeric cases fail for different reasons: trailing letters, a fraction for a whole
    // number, and 99999999999, which is beyond the 32-bit limit of 2147483647.
    struct Case {
        const char* property;
        const char* value;
    } cases[] = {
        {"EquipReference", ""},   // an enum is parsed even when empty
        {"AttackType", "melee"},  // member names are case-sensitive
        {"AttackType", "1"},      // and numbers name no member
        {"Durability", "12a"},   {"Durability", "1.5"}, {"StackCount", "99999999999"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(std::string(c.property) + "=" + c.value);
        // A good record comes before the bad one, so the exception shows that the caller does not
        // get the good one either.
        auto groups = BalanceBuilderExtensions::GroupById(
            Rows({{13000001, "Name", "Good"}, {13000002, "Name", "Bad"}, {13000002, c.property, c.value}}));
        EXPECT_THROW(BalanceBuilderExtensions::ToClass<Weapon>(groups), BalanceBuildError);
    }
    // A row naming a property without a setter.
    auto computed = BalanceBuilderExtensions::GroupById(Rows({{1, "CanPickup", "True"}}));
    // An unknown property is skipped, but one that exists and cannot be set is an error.
    EXPECT_THROW(BalanceBuilderExtensions::ToClass<SourceBalance>(computed), BalanceBuildError);
}

TEST(BalanceBuilder, ToUltimateWritesOneRowPerProperty) {
    Weapon w;
    w.SetName("Axe");
    w.SetAttackType(AttackType::Pickaxe);
    // The second argument becomes the id of each row, while the row for the Id property holds the
    // record's own value, 0 here.
    auto rows = BalanceBuilderExtensions::ToUltimate(w, 13000009);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0]->PropertyName, "Id");
    EXPECT_EQ(rows[0]->Value, "0");
    EXPECT_EQ(rows[1]->Value, "Axe");
    EXPECT_EQ(rows[5]->PropertyName, "AttackType");
    EXPECT_EQ(rows[5]->Value, "Pickaxe");
    for (auto& r : rows) EXPECT_EQ(r->Id, 13000009);

    // Round trip through the builder.
    auto back = BalanceBuilderExtensions::ToClass<Weapon>(BalanceBuilderExtensions::GroupById(rows)).at(0);
    // The result is 13000009 and not 0, because the group key supplies the id and the Id row is
    // ignored.
    EXPECT_EQ(back->Id(), 13000009);
    EXPECT_EQ(back->AttackType(), AttackType::Pickaxe);
}

TEST(LootboxRecord, PairsParsedOnceResultsFresh) {
    Game::Lootbox box;
    box.SetJsonString(R"({"pairs":[{"itemId":5,"chance":0.2},{"itemId":7,"chance":0.8}]})");
    const auto* pairs = &box.Pairs();
    auto a = box.Results();
    auto b = box.Results();
    ASSERT_EQ(a.size(), 2u);
    // Each call to Results makes new objects, so a caller can change its own without touching
    // another's.
    EXPECT_NE(a[0].get(), b[0].get());
    EXPECT_EQ(a[1]->ResultId(), 7);
    EXPECT_EQ(a[1]->ItemCount(), 1);
    EXPECT_EQ(a[1]->Weight(), 0.8f);
    // Setting a new text after the first read has no effect on the pairs: same address, still two
    // results.
    box.SetJsonString("{}");
    EXPECT_EQ(&box.Pairs(), pairs);  // kept after the first parse
    EXPECT_EQ(box.Results().size(), 2u);

    // A default-constructed array already has five pairs, so its size says nothing about parsed
    // data.
    EXPECT_EQ(Game::PairIntFloatArray{}.pairs.size(), 5u);
    Game::Lootbox broken;
    broken.SetName("Broken");
    broken.SetJsonString("{not json");
    // Text that is not valid JSON gives no results instead of an exception.
    EXPECT_TRUE(broken.Results().empty());
}
