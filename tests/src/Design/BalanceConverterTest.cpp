/*
 * Checks the static helpers of BalanceConverter: splitting item ids into type and tier, converting
 * currencies, shortening names, choosing resource folders, and looking items up by name or id. The
 * lookups read a sample design database that their fixture provides, while the id, currency and
 * name tests run without one. Failures come back as ordinary values such as -1, -10 or no value,
 * so log entries are counted to tell the reporting calls from the quiet one.
 */
#include <gtest/gtest.h>

#include "DesignDatabase.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Constants/Tags.h"
#include "support/LogCapture.h"

using Engine::LogLevel;
using Game::Constants::BalanceConverter;
using Game::Constants::ItemTypes;

// The type is the id divided by 1000000, less 10: 13010001 gives 13 - 10 = 3, and 5 gives 0 - 10 =
// -10. The tier is the last five digits divided by 10000: 11090017 leaves 90017, which gives 9.
TEST(BalanceConverterIds, TypeAndTierArithmetic) {
    struct Case {
        int id;
        int type;
        int tier;
    } cases[] = {
        {10000000, 0, 0},                     // the smallest Feed id
        {13010001, 3, 1},                     // weapon of tier 1
        {13019999, 3, 1},  {11090017, 1, 9},  // last five digits begin with 9
        {21000000, 11, 0},                    // ShopLootbox
        {5, -10, 0},       {-1, -10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(BalanceConverter::ToItemTypeId(c.id), c.type);
        EXPECT_EQ(static_cast<int>(BalanceConverter::ToItemType(c.id)), c.type);
        EXPECT_EQ(BalanceConverter::ToItemTir(c.id), c.tier);
    }
    EXPECT_EQ(BalanceConverter::ToItemType(13010001), ItemTypes::Weapon);
}

TEST(BalanceConverterIds, WrongIdsAreLoggedAndComputed) {
    Testing::LogCapture log;
    EXPECT_EQ(BalanceConverter::ToItemTir(-20000), -2);
    EXPECT_TRUE(log.Has(LogLevel::Error, "WRONG ID -20000"));
    // Integer division cuts toward zero, so -9999 / 10000 is 0. That is not treated as wrong, and
    // the error count stays at 1.
    EXPECT_EQ(BalanceConverter::ToItemTir(-9999), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // One below the smallest valid id: 9 - 10 = -1 is logged and still returned, while 10000000
    // gives 0 without an entry.
    EXPECT_EQ(BalanceConverter::ToType(9999999), -1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[GameConverter] WRONG ID 9999999"));
    EXPECT_EQ(BalanceConverter::ToType(10000000), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(BalanceConverterCoins, SinglePrecisionTables) {
    EXPECT_EQ(BalanceConverter::TimeToCoinsFactor, 0.0833333358168602f);
    EXPECT_EQ(BalanceConverter::CoinsToCrystalsFactor, 0.01666666753590107f);
    for (int s = 0; s < 12; ++s) EXPECT_EQ(BalanceConverter::TimeToHardCurrency(s), 0) << s;
    struct Case {
        double in;
        int out;
    } time[] = {{12, 1}, {23, 1}, {24, 2}, {3600, 300}, {11.99, 0}, {-12, -1}, {-11, 0}};
    for (auto c : time) EXPECT_EQ(BalanceConverter::TimeToHardCurrency(c.in), c.out) << c.in;

    // In double precision 1 / 0.0833333358 is just below 12 and would cut to 11.
    struct IntCase {
        // The largest input gives 4194303 * 12 = 50331636. Floats of that size are 4 apart, and
        // this multiple of 4 is still exact.
        int in;
        int out;
    } coins[] = {{0, 0}, {1, 12}, {5, 60}, {100, 1200}, {4194303, 50331636}};
    for (auto c : coins) EXPECT_EQ(BalanceConverter::HardCurrencyToTime(c.in), c.out) << c.in;

    // Sixty crystals make one coin and the remainder is dropped, so 119 gives 1.
    IntCase crystals[] = {{0, 0}, {59, 0}, {60, 1}, {119, 1}, {120, 2}, {6000, 100}};
    for (auto c : crystals) EXPECT_EQ(BalanceConverter::CrystalToCoins(c.in), c.out) << c.in;
}

TEST(BalanceConverterNames, QualityWordsAndTierFolders) {
    struct Case {
        const char* in;
        const char* out;
    } clear[] = {
        {"MakeshiftAxe", "Axe"},
        {"Makeshift Axe", " Axe"},
        {"SkilfulBow", "Bow"},
        {"BigMakeshiftAxe", "iftAxe"},  // the word's length is cut from the front wherever it occurs
        {"Axe", "Axe"},
        {"", ""},
    };
    // In BigMakeshiftAxe the word has 9 letters, so the first 9 characters, BigMakesh, are removed
    // and iftAxe is left.
    for (auto c : clear) EXPECT_EQ(BalanceConverter::ClearName(c.in), c.out) << c.in;

    EXPECT_EQ(BalanceConverter::GetResourcesPath("WoodenWall"), "Wooden/WoodenWall");
    // The name contains both Cane and Wooden, and Cane decides the folder. A name without such a
    // word is returned without a folder.
    EXPECT_EQ(BalanceConverter::GetResourcesPath("CaneWoodenWall"), "Cane/CaneWoodenWall");
    EXPECT_EQ(BalanceConverter::GetResourcesPath("Axe"), "Axe");
}

TEST(Tags, TagNameMapperHoldsOnlyTheFoundation) {
    const auto& m = Game::Constants::Tags::TagNameMapper();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m.at("Builded"), "Foundation");
}

// The log is declared before the database, so it is already capturing while the database is set up
// and is destroyed after it.
class BalanceConverterLookups : public ::testing::Test {
protected:
    Testing::LogCapture log;
    Testing::DesignDatabase db{Testing::DesignSchemaSql() + Testing::DesignSampleSql()};
};

TEST_F(BalanceConverterLookups, ToNameAndToId) {
    EXPECT_EQ(BalanceConverter::ToName(11000001), "Wood");
    EXPECT_EQ(BalanceConverter::ToName(999), std::nullopt);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[GameConverter] Id : 999 Name Not found"));

    EXPECT_EQ(BalanceConverter::ToId("Wood"), 11000001);
    EXPECT_EQ(BalanceConverter::ToId("Wood planks of oak"), 11000001);  // the first word only
    EXPECT_EQ(BalanceConverter::ToId("Wolf"), 18000001);                // any property's value matches
    EXPECT_EQ(BalanceConverter::ToId(" Wood"), 17000001);               // the empty text: first empty value
    EXPECT_EQ(BalanceConverter::ToItemType("Axe"), ItemTypes::Weapon);

    const int warnings = log.Count(LogLevel::Warning);
    EXPECT_EQ(BalanceConverter::ToId(""), -1);
    // The 5 is there to be overwritten: a failed lookup sets the id to -1 and does not leave the
    // old value.
    int id = 5;
    EXPECT_FALSE(BalanceConverter::ToId("", id));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(log.Count(LogLevel::Warning), warnings);  // no lookup, no log

    EXPECT_FALSE(BalanceConverter::ToId("Nothing here", id));
    EXPECT_EQ(id, -1);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[GameConverter] Cant Find Name : \"Nothing\""));
    // The failed lookup yields -1, and the type arithmetic turns that into -10.
    EXPECT_EQ(static_cast<int>(BalanceConverter::ToItemType("Nothing")), -10);
    EXPECT_TRUE(BalanceConverter::ToId("Axe", id));
    EXPECT_EQ(id, 13010001);

    // The quiet form finds the same and warns about nothing.
    const int before = log.Count(LogLevel::Warning);
    EXPECT_TRUE(BalanceConverter::TryFindId("Axe of old", id));
    EXPECT_EQ(id, 13010001);
    EXPECT_FALSE(BalanceConverter::TryFindId("Nothing here", id));
    EXPECT_EQ(id, -1);
    EXPECT_FALSE(BalanceConverter::TryFindId("", id));
    EXPECT_EQ(log.Count(LogLevel::Warning), before);
}
