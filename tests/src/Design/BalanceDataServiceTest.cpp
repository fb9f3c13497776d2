/*
 * Exercises BalanceDataService against a throwaway design database. Item classes such as Food,
 * Weapon and Lootbox are assembled from the design rows into a per-class list, which the
 * DataService keeps as a cache that later lookups read, narrow or replace. Plain table classes are
 * read with the class given twice as template argument. The order of calls inside a test matters,
 * since each lookup can change the cache the next one sees. The last two tests build their own
 * databases, one with no rows and one with rows that cannot be built.
 */
#include <gtest/gtest.h>

#include "DesignDatabase.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/DataBase/Classes/ArmourData.h"
#include "Game/Core/DataBase/Classes/AttackBalance.h"
#include "Game/Core/DataBase/Classes/CraftPivot.h"
#include "Game/Core/DataBase/Classes/CraftRecord.h"
#include "Game/Core/DataBase/Classes/DropBalance.h"
#include "Game/Core/DataBase/Classes/Food.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/DataBase/Classes/Weapon.h"
#include "Game/Lootbox/Data/Lootbox.h"
#include "support/LogCapture.h"

using namespace Game::DataBase::Classes;
using Engine::LogLevel;
using Game::Constants::BalanceDataService;

namespace {
// GetUltimateRecord takes the id and the predicate separately: the id tells which group to load,
// while the predicate picks the record. The generic lambda holds the id by value, so one helper
// serves every record class that has Id().
auto IdIs(int id) {
    return [id](const auto& r) { return r.Id() == id; };
}
// A null list gives an empty vector, so a missing cache and an empty one look alike here. Checks
// that must tell them apart use the list pointer itself.
std::vector<int> Ids(const std::shared_ptr<Packages::SQLiteDatabase::TableList<Weapon>>& list) {
    std::vector<int> ids;
    if (list)
        for (auto& r : *list) ids.push_back(r->Id());
    return ids;
}
}  // namespace

// Members are built in this order and destroyed in reverse: the capture is running before the
// database opens, and the service goes away before the database it was given.
class BalanceDataServiceTest : public ::testing::Test {
protected:
    Testing::LogCapture log;
    Testing::DesignDatabase db{Testing::DesignSchemaSql() + Testing::DesignSampleSql()};
    BalanceDataService service{db.Service()};
};

// Asking for one id assembles the whole table: a lookup of 10000001 leaves all ten sample items in
// the Food list, including the ids of other groups.
TEST_F(BalanceDataServiceTest, FirstLookupCachesEveryItemInIdOrder) {
    auto food = service.GetUltimateRecord<Food>(10000001, IdIs(10000001));
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->Name(), "Berry");
    EXPECT_EQ(food->FoodRegen(), 5);
    EXPECT_EQ(food->HealthRegen(), 1);
    EXPECT_EQ(food->EnergyRegen(), 1.5f);

    auto cached = db.Service().GetCache<Food>();
    ASSERT_NE(cached, nullptr);
    std::vector<int> ids;
    for (auto& r : *cached) ids.push_back(r->Id());
    EXPECT_EQ(ids, (std::vector<int>{10000001, 11000001, 11000002, 12000001, 13000002, 13010001, 15000001, 17000001,
                                     18000001, 19000001}));
    EXPECT_EQ(service.ConvertTable<Food>(), cached);  // the same list object while it holds records
    EXPECT_EQ(service.ConvertTable<Food>(), cached);
}

TEST_F(BalanceDataServiceTest, GroupFallbackReplacesTheCache) {
    // 13010001 exists, so this first lookup fills the cache with the full table and gives the
    // fallback below something to replace.
    auto axe = service.GetUltimateRecord<Weapon>(13010001, IdIs(13010001));
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(Ids(db.Service().GetCache<Weapon>()).size(), 10u);

    // An id missing from the table: only its group (13) stays cached.
    EXPECT_EQ(service.GetUltimateRecord<Weapon>(13999999, IdIs(13999999)), nullptr);
    // The group shows in the first two of the eight digits: 13999999 shares 13 with 13000002 and
    // 13010001, so those two stay although the lookup itself found nothing.
    EXPECT_EQ(Ids(db.Service().GetCache<Weapon>()), (std::vector<int>{13000002, 13010001}));
    EXPECT_FALSE(log.Has(LogLevel::Warning, "Cached table [Weapon] not found"));  // the record lookup does not warn

    // An id of another group is not in that cache: its own group replaces it.
    auto hat = service.GetUltimateRecord<Weapon>(12000001, IdIs(12000001));
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->Name(), "LeatherHat");
    EXPECT_EQ(Ids(db.Service().GetCache<Weapon>()), (std::vector<int>{12000001}));
    // A narrowed cache still holds a record, so ConvertTable returns it as it is: after a fallback
    // a whole-table read can yield one item instead of ten.
    EXPECT_EQ(Ids(service.ConvertTable<Weapon>()), (std::vector<int>{12000001}));

    // A group with no items leaves an empty list; the next whole-table read assembles everything again.
    EXPECT_EQ(service.GetUltimateRecord<Weapon>(14000005, IdIs(14000005)), nullptr);
    // The list is dereferenced without a null check because a group without items is cached as an
    // empty list, not as null.
    EXPECT_TRUE(db.Service().GetCache<Weapon>()->empty());
    auto all = service.GetRecords<Weapon>([](const Weapon&) { return true; });
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->size(), 10u);
}

TEST_F(BalanceDataServiceTest, LootboxAndLookupByName) {
    auto box = service.GetUltimateRecord<Game::Lootbox>(19000001, IdIs(19000001));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Name(), "SmallBox");
    // Results are compared by index, so their order counts as well as their values; the size
    // assertion keeps the indexing in range.
    auto results = box->Results();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0]->ResultId(), 11000001);
    EXPECT_EQ(results[1]->Weight(), 0.8f);

    // A name lookup returns the whole group of the named item: Axe is 13010001, so 13000002 comes
    // along. An unknown name gives null, unlike an id without items, which gives an empty list.
    auto group = service.UltimateDataToCache<Weapon>("Axe");
    EXPECT_EQ(Ids(group), (std::vector<int>{13000002, 13010001}));
    EXPECT_EQ(service.UltimateDataToCache<Weapon>("NoSuchName"), nullptr);
}

TEST_F(BalanceDataServiceTest, PlainTables) {
    auto pivots =
        service.GetRecords<CraftPivot, CraftPivot>([](const CraftPivot& p) { return p.ResultId == 13010001; });
    ASSERT_TRUE(pivots.has_value());
    ASSERT_EQ(pivots->size(), 1u);
    EXPECT_EQ((*pivots)[0]->Time, 5.0f);

    auto ingredients = service.ConvertTable<CraftRecord, CraftRecord>();
    ASSERT_EQ(ingredients->size(), 2u);
    EXPECT_EQ((*ingredients)[0]->ResourceCount, 3);

    auto drop =
        service.GetRecord<DropBalance, DropBalance>([](const DropBalance& d) { return d.SourceName == "BerryBush"; });
    ASSERT_NE(drop, nullptr);
    // The drop row names its source, while the item made from it carries the id, count and rate to
    // hand out.
    auto item = drop->ToDropItem();
    EXPECT_EQ(item.Id(), 10000001);
    EXPECT_EQ(item.Count(), 3);
    EXPECT_EQ(item.Rate, 0.5f);

    auto hat =
        service.GetRecord<ArmourData, ArmourData>([](const ArmourData& a) { return a.Source() == "LeatherHat"; });
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->SlashDefence(), 2.0f);

    auto wolfAttack = service.GetRecord<AttackBalance, AttackBalance>(
        [](const AttackBalance& a) { return a.AttackSource == "Wolf"; });
    ASSERT_NE(wolfAttack, nullptr);
    EXPECT_EQ(wolfAttack->AttackId, 2);
    EXPECT_EQ(wolfAttack->StaminaDamage, 5.0f);
    EXPECT_EQ(wolfAttack->AttackLock, 0.3f);

    auto sources = service.ConvertTable<SourceBalance, SourceBalance>();
    ASSERT_EQ(sources->size(), 4u);
    // The references rely on the row order of the sample SQL (tree, rock, bush) and stay valid
    // because sources keeps the list alive.
    const SourceBalance& tree = *(*sources)[0];
    const SourceBalance& rock = *(*sources)[1];
    const SourceBalance& bush = *(*sources)[2];
    EXPECT_FALSE(tree.CanPickup());
    EXPECT_TRUE(tree.HasPeriodicDrop());
    EXPECT_TRUE(tree.IsRegularDrop());
    EXPECT_FALSE(rock.IsRegularDrop());  // DropPeriod equals MaxHealth
    EXPECT_TRUE(bush.CanPickup());
    EXPECT_FALSE(bush.HasPeriodicDrop());
    EXPECT_EQ(bush.DisplayName(), "Berry bush");

    // A class with neither an "Id" property nor a table of its own.
    EXPECT_EQ((service.ConvertTable<AttackData>()), nullptr);
}

// With the schema but no rows, the two kinds of class answer differently: a plain table gives
// nullopt, an item class gives a present but empty list.
TEST(BalanceDataServiceEmpty, EmptyTables) {
    Testing::LogCapture log;
    Testing::DesignDatabase db{Testing::DesignSchemaSql()};
    BalanceDataService service{db.Service()};

    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((service.GetRecords<CraftPivot, CraftPivot>([](const CraftPivot&) { return true; })), std::nullopt);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Table [CraftPivot] Didnt exist on Path: " + db.Service().FilePath() + " "));

    auto none = service.GetRecords<Food>([](const Food&) { return true; });
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Cached table [Food] not found. Try to UltimateDataToCache() First"));
    // Passing an id as well does not change the answer on an empty table: still a list, still
    // empty.
    auto withId = service.GetRecords<Food>([](const Food&) { return true; }, 10000001);
    ASSERT_TRUE(withId.has_value());
    EXPECT_TRUE(withId->empty());
    EXPECT_EQ(service.GetUltimateRecord<Food>(10000001, IdIs(10000001)), nullptr);
}

TEST(BalanceDataServiceErrors, BuildErrorsReachTheCaller) {
    Testing::LogCapture log;
    Testing::DesignDatabase db{
        Testing::DesignSchemaSql() +
        "insert into UltimateData values (13000001, 'Name', 'Club'), (13000001, 'AttackType', '');"};
    BalanceDataService service{db.Service()};
    // The build error leaves the lookup as an exception, so a caller can tell bad design data from
    // an id that does not exist, which gives null.
    EXPECT_THROW(service.GetUltimateRecord<Weapon>(13000001, IdIs(13000001)),
                 Patterns::Portable::SQLiteDatabase::BalanceBuildError);
    EXPECT_EQ(db.Service().GetCache<Weapon>(), nullptr);  // nothing half-built is cached
}
