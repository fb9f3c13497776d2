// The packaged design database as the game reads it: every item, recipe, drop, defence and attack of
// the sample content must resolve to data that exists, or the game meets missing records at run time.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Constants/ItemTypes.h"
#include "Game/Fishing/FishingManager.h"
#include "Game/Core/DataBase/Classes/Animal.h"
#include "Game/Core/DataBase/Classes/Armour.h"
#include "Game/Core/DataBase/Classes/ArmourData.h"
#include "Game/Core/DataBase/Classes/AttackBalance.h"
#include "Game/Core/DataBase/Classes/BalanceBase.h"
#include "Game/Core/DataBase/Classes/Chest.h"
#include "Game/Core/DataBase/Classes/CraftPivot.h"
#include "Game/Core/DataBase/Classes/CraftRecord.h"
#include "Game/Core/DataBase/Classes/DropBalance.h"
#include "Game/Core/DataBase/Classes/Food.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/DataBase/Classes/Supply.h"
#include "Game/Core/DataBase/Classes/Weapon.h"
#include "Game/Core/DataBase/DesignTables.h"
#include "Game/Core/DataBase/UltimateData.h"
#include "Game/Creatures/SmartAI/AIBehaviourBalance.h"
#include "Game/Lootbox/Data/Lootbox.h"
#include "Game/Shop/ShopPivot.h"
#include "Systems/SeamlessWorld/SeamlessWorld.h"
#include "engine/types/TypeRegistry.h"
#include "platform/Localization/LanguageManager.h"
#include "support/LogCapture.h"

using namespace Game::DataBase::Classes;
using Game::Character::EquipSystem::EquipReference;
using Game::Character::PlayerAttack::AttackType;
using Game::Constants::BalanceConverter;
using Game::Constants::ItemTypes;
using Patterns::Portable::SQLiteDatabase::UltimateData;

namespace {

constexpr int kTypeCount = 12;      // Feed .. ShopLootbox
constexpr int kWorkbenchTypes = 9;  // Null (by hand) .. Fire

// The millions of an id, less ten, give its type: 10000000 is type 0, 13500042 is type 3 and
// 21999999 is type 11. An id below ten million comes out negative, so callers must check the range
// before using the result as an index.
int TypeOf(int id) { return id / 1000000 - 10; }

// The record class whose properties the rows of an item of each type may name.
std::type_index RecordClassOf(int type) {
    // Types without a record class of their own fall back to BalanceBase, which allows them only
    // the common properties. An item type that gains its own class needs a case here, or its extra
    // properties are reported as unknown.
    switch (static_cast<ItemTypes>(type)) {
        case ItemTypes::Feed:
        case ItemTypes::Consumable: return typeid(Food);
        case ItemTypes::Armour: return typeid(Armour);
        case ItemTypes::Weapon: return typeid(Weapon);
        case ItemTypes::Constructions: return typeid(Chest);
        case ItemTypes::Supply: return typeid(Supply);
        case ItemTypes::Summon: return typeid(Animal);
        case ItemTypes::LootBox: return typeid(Game::Lootbox);
        default: return typeid(BalanceBase);
    }
}

std::set<std::string> PropertyNames(std::type_index type) {
    std::set<std::string> names;
    // The fields of BalanceBase are added to those of the given class, and the set merges names
    // that occur in both. A type that is not registered adds nothing, so its properties would
    // later be reported as not allowed.
    for (std::type_index t : {type, std::type_index(typeid(BalanceBase))}) {
        const Engine::TypeInfo* info = Engine::TypeRegistry::Find(t);
        if (!info) continue;
        for (const Engine::FieldInfo* f : info->Fields(Engine::FieldOrder::BaseFirst))
            if (f->Name() != "Id") names.insert(f->Name());
    }
    return names;
}

// One item gathered from several rows, since the table holds one property per row.
struct Item {
    int id = 0;
    std::string name;
    // Counted separately because name keeps only the last value read: zero or two Name rows would
    // otherwise go unnoticed.
    int nameRows = 0;
    // A list rather than a set, so that a property given twice for the same item can still be
    // detected.
    std::vector<std::string> properties;
};

// The database is opened and indexed once for the whole suite and then only read, so the tests can
// run in any order. The log capture is an ordinary member, so each test sees just the messages of
// its own run.
class DesignContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* dir = std::getenv("ISLES_CONTENT_DIR");
        ASSERT_NE(dir, nullptr) << "ISLES_CONTENT_DIR is not set";
        const std::string path = std::string(dir) + "/BalanceUltimate.db";
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        service = std::make_unique<Packages::SQLiteDatabase::DataService>(path, false, true);
        // The converter keeps this database for its static lookups such as ToId, so it must be set
        // before a test uses them.
        BalanceConverter::SetBalanceDataBase(service.get());
        for (const auto& row : *service->Table<UltimateData>()) {
            // The first row of an id creates the entry and later rows add to it, so the rows of
            // one item need not be next to each other.
            Item& item = items[row->Id];
            item.id = row->Id;
            if (row->PropertyName == "Name") {
                ++item.nameRows;
                item.name = row->Value;
            }
            item.properties.push_back(row->PropertyName);
        }
        // emplace keeps the first entry for a name. The map runs in order of id, so of two items
        // with the same name the lower id is the one found here.
        for (const auto& [id, item] : items) idByName.emplace(item.name, id);
        for (const auto& s : *service->Table<SourceBalance>()) sources.insert(s->SourceName());
    }
    static void TearDownTestSuite() {
        // The converter lets go of the service before it is destroyed, so that its static state
        // does not point at a closed database.
        BalanceConverter::SetBalanceDataBase(nullptr);
        service.reset();
        items.clear();
        idByName.clear();
        sources.clear();
    }
    // An ASSERT in the suite setup leaves only that function, so the service may be null here. A
    // fatal failure in SetUp keeps the test body from running and using it.
    void SetUp() override { ASSERT_NE(service, nullptr); }

    static bool IsItem(int id) { return items.count(id) != 0; }
    static bool IsItemName(const std::string& name) { return idByName.count(name) != 0; }
    // The pointers refer to entries of items. They stay valid while the tests run, because a
    // std::map does not move its entries and this one is not changed until the suite ends.
    static std::vector<const Item*> ItemsOfType(ItemTypes type) {
        std::vector<const Item*> out;
        for (const auto& [id, item] : items)
            if (TypeOf(id) == static_cast<int>(type)) out.push_back(&item);
        return out;
    }

    static inline std::unique_ptr<Packages::SQLiteDatabase::DataService> service;
    static inline std::map<int, Item> items;
    static inline std::map<std::string, int> idByName;
    static inline std::set<std::string> sources;
    Testing::LogCapture log;
};

TEST_F(DesignContent, EveryItemTypeHasItemsWithUniqueResolvableNames) {
    int perType[kTypeCount] = {};
    std::set<std::string> names;
    for (const auto& [id, item] : items) {
        const int type = TypeOf(id);
        // This has to stop the test, because the type is used as an array index on the next line.
        ASSERT_TRUE(type >= 0 && type < kTypeCount) << "id " << id;
        ++perType[type];
        ASSERT_EQ(item.nameRows, 1) << "id " << id << " needs exactly one Name row";
        EXPECT_FALSE(item.name.empty()) << "id " << id;
        EXPECT_EQ(item.name.find(' '), std::string::npos) << "name lookups cut at a blank: " << item.name;
        EXPECT_TRUE(names.insert(item.name).second) << "duplicate name " << item.name;
        // The game looks items up by name against every row value: the first match must be this item.
        EXPECT_EQ(BalanceConverter::ToId(item.name), id) << item.name;

        // The allowed names depend on the item's type, so a property that is valid for a weapon is
        // still reported on a piece of food.
        const auto allowed = PropertyNames(RecordClassOf(type));
        std::set<std::string> seen;
        for (const auto& p : item.properties) {
            EXPECT_TRUE(allowed.count(p)) << item.name << " has property " << p << " its record class lacks";
            // insert reports whether the name was new, which turns the set into a check for
            // repeated properties.
            EXPECT_TRUE(seen.insert(p).second) << item.name << " repeats " << p;
        }
    }
    // Every type from 0 to 11 needs at least 24 items. A type without a single item fails here
    // too, since its counter stays at zero.
    for (int t = 0; t < kTypeCount; ++t) EXPECT_GE(perType[t], 24) << "item type " << t;
}

TEST_F(DesignContent, EveryRecordClassBuildsFromTheRowsWithSoundValues) {
    Game::Constants::BalanceDataService balance(*service);
    // Each build reads every item as that class: a value that does not parse throws here.
    std::shared_ptr<Packages::SQLiteDatabase::TableList<Weapon>> weapons;
    std::shared_ptr<Packages::SQLiteDatabase::TableList<Armour>> armours;
    std::shared_ptr<Packages::SQLiteDatabase::TableList<Supply>> supplies;
    std::shared_ptr<Packages::SQLiteDatabase::TableList<Animal>> animals;
    std::shared_ptr<Packages::SQLiteDatabase::TableList<Game::Lootbox>> boxes;
    std::shared_ptr<Packages::SQLiteDatabase::TableList<Chest>> chests;
    // The results are declared before the macro because its block has a scope of its own. The
    // BalanceBase and Food tables are built only to show that their values parse, so they are not
    // kept.
    ASSERT_NO_THROW({
        balance.ConvertTable<BalanceBase>();
        balance.ConvertTable<Food>();
        weapons = balance.ConvertTable<Weapon>();
        armours = balance.ConvertTable<Armour>();
        supplies = balance.ConvertTable<Supply>();
        animals = balance.ConvertTable<Animal>();
        boxes = balance.ConvertTable<Game::Lootbox>();
        chests = balance.ConvertTable<Chest>();
    });
    ASSERT_TRUE(weapons && armours && supplies && animals && boxes && chests);
    // There is one weapon record for each item and not only for weapons. That is why the loops
    // below filter by type, and why this table can serve to check the stack size of everything.
    ASSERT_EQ(weapons->size(), items.size());

    for (const auto& w : *weapons) {
        const int type = TypeOf(w->Id());
        // Armour, weapons and summons are carried one to a stack, and the other types stack to 30.
        const bool single = type == static_cast<int>(ItemTypes::Armour) ||
                            type == static_cast<int>(ItemTypes::Weapon) || type == static_cast<int>(ItemTypes::Summon);
        EXPECT_EQ(w->StackCount(), single ? 1 : 30) << w->Name();
        if (type == static_cast<int>(ItemTypes::Weapon)) {
            EXPECT_EQ(w->EquipReference(), EquipReference::Weapon) << w->Name();
            EXPECT_NE(w->AttackType(), AttackType::Null) << w->Name();
            EXPECT_GT(w->Durability(), 0) << w->Name();
        }
    }
    // Armour has to name a place where it is worn: an empty reference is wrong, and so are the two
    // places that belong to weapons and supplies.
    for (const auto& a : *armours)
        if (TypeOf(a->Id()) == static_cast<int>(ItemTypes::Armour)) {
            EXPECT_NE(a->EquipReference(), EquipReference::None) << a->Name();
            EXPECT_NE(a->EquipReference(), EquipReference::Weapon) << a->Name();
            EXPECT_NE(a->EquipReference(), EquipReference::Supply) << a->Name();
            EXPECT_GT(a->Durability(), 0) << a->Name();
        }
    for (const auto& s : *supplies)
        if (TypeOf(s->Id()) == static_cast<int>(ItemTypes::Supply)) {
            EXPECT_EQ(s->EquipReference(), EquipReference::Supply) << s->Name();
            EXPECT_NE(s->AttackType(), AttackType::Null) << s->Name();
        }
    // A summon item names its animal by text, so a misspelt name would parse without complaint.
    // Comparing it with the source names catches that.
    for (const auto& a : *animals)
        if (TypeOf(a->Id()) == static_cast<int>(ItemTypes::Summon)) {
            EXPECT_TRUE(sources.count(a->AnimalId())) << a->Name() << " summons unknown " << a->AnimalId();
        }
    // Chest is the record class of all constructions, and many items read through it have nothing
    // to store. A capacity of zero is therefore accepted for an individual item, and the test asks
    // only that some item has one.
    int withCapacity = 0;
    for (const auto& c : *chests) withCapacity += c->Capasity() > 0 ? 1 : 0;
    EXPECT_GT(withCapacity, 0);
    for (const auto& box : *boxes) {
        if (TypeOf(box->Id()) != static_cast<int>(ItemTypes::LootBox)) continue;
        const auto& pairs = box->Pairs().pairs;
        // An empty list is reported here by name. Otherwise it would show up only as a sum of zero
        // further down.
        EXPECT_FALSE(pairs.empty()) << box->Name();
        float sum = 0.0f;
        for (const auto& p : pairs) {
            EXPECT_TRUE(IsItem(p.itemId)) << box->Name() << " gives unknown item " << p.itemId;
            EXPECT_GT(p.chance, 0.0f) << box->Name();
            sum += p.chance;
        }
        // The tolerance leaves room for chances rounded to two decimals: three times 0.33 gives
        // 0.99, which is 0.01 short and still passes, while 0.98 does not.
        EXPECT_NEAR(sum, 1.0f, 0.011f) << box->Name();
    }
    // A lootbox text that cannot be read is logged rather than thrown, so the no-throw check above
    // does not notice it. The log has to be examined as well.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "a lootbox text did not parse";
}

TEST_F(DesignContent, RecipesUseItemsAndCoverEveryWorkbench) {
    // Sets, because a recipe may have several result rows and should count once.
    std::set<int> recipesPerWorkbench[kWorkbenchTypes];
    std::set<int> pivotRecipes, ingredientRecipes;
    for (const auto& p : *service->Table<CraftPivot>()) {
        // Checked with ASSERT because the value is used as an index into the nine sets on the next
        // line.
        ASSERT_TRUE(p->WorkbenchType >= 0 && p->WorkbenchType < kWorkbenchTypes) << p->ToString();
        recipesPerWorkbench[p->WorkbenchType].insert(p->RecepieId);
        pivotRecipes.insert(p->RecepieId);
        EXPECT_TRUE(IsItem(p->ResultId)) << p->ToString();
        EXPECT_GT(p->ResultCount, 0) << p->ToString();
        // A chance of 0 is refused because such a result could not occur, while 1, a certain
        // result, is allowed.
        EXPECT_TRUE(p->ResultChance > 0.0f && p->ResultChance <= 1.0f) << p->ToString();
        // Zero is a valid time, unlike the result count above, which must be positive.
        EXPECT_GE(p->Time, 0.0f) << p->ToString();
        if (p->WorkbenchType == 6) {  // built in place by the build menus
            EXPECT_EQ(TypeOf(p->ResultId), static_cast<int>(ItemTypes::Constructions)) << p->ToString();
        }
    }
    for (const auto& r : *service->Table<CraftRecord>()) {
        ingredientRecipes.insert(r->RecepieId);
        EXPECT_TRUE(IsItem(r->ResourceId)) << "recipe " << r->RecepieId << " needs unknown " << r->ResourceId;
        EXPECT_GT(r->ResourceCount, 0) << "recipe " << r->RecepieId;
    }
    // Comparing the two sets finds gaps on either side. With results for recipes 1 and 2 but
    // ingredients for 1 and 3, recipe 2 lacks ingredients and recipe 3 lacks a result, and both
    // make the test fail.
    EXPECT_EQ(pivotRecipes, ingredientRecipes) << "every recipe needs results and ingredients";
    // Every workbench type from 0 to 8 needs at least one recipe, including type 0, crafting by
    // hand.
    for (int w = 0; w < kWorkbenchTypes; ++w) EXPECT_FALSE(recipesPerWorkbench[w].empty()) << "workbench type " << w;
}

TEST_F(DesignContent, WorldDropsDefencesAndAttacksReferToKnownNames) {
    std::set<int> sourceIds;
    std::set<std::string> sourceNames;
    std::set<std::string> constructions;
    for (const auto& s : *service->Table<SourceBalance>()) {
        EXPECT_TRUE(sourceIds.insert(s->Id()).second) << "duplicate source id " << s->Id();
        EXPECT_TRUE(sourceNames.insert(s->SourceName()).second) << "duplicate source " << s->SourceName();
        // Sources that share no name with an item are plain world sources, and the rules for
        // constructions below do not concern them.
        if (!IsItemName(s->SourceName())) continue;
        // A farm plot is placed like a construction and gives the crop grown on it.
        if (s->SourceName() == "FarmPlot") continue;
        // A placed construction part is named as its item: health for the destroy hit, and nothing
        // it could give twice (its item comes back only when it is taken back).
        EXPECT_EQ(TypeOf(idByName.at(s->SourceName())), static_cast<int>(ItemTypes::Constructions))
            << s->SourceName() << " is also an item name that is no construction";
        EXPECT_GT(s->MaxHealth(), 0) << s->SourceName();
        EXPECT_FALSE(s->HasPeriodicDrop()) << s->SourceName();
        EXPECT_EQ(s->RespawnTime(), -1.0f) << s->SourceName();
        EXPECT_EQ(s->Experience(), 0.0f) << s->SourceName();
        // Remembered for the drop table below, where a construction must not appear and is excused
        // from having to drop something.
        constructions.insert(s->SourceName());
    }
    std::set<std::string> dropping;
    for (const auto& d : *service->Table<DropBalance>()) {
        // Fishing's table belongs to its own source record, not to a world source.
        const bool fishing = d->SourceName == Game::Fishing::FishingManager::FishingBalance().SourceName();
        EXPECT_TRUE(fishing || sources.count(d->SourceName)) << "drop of unknown source " << d->SourceName;
        EXPECT_FALSE(constructions.count(d->SourceName)) << "a construction part drops " << d->DropName;
        EXPECT_TRUE(IsItemName(d->DropName)) << d->SourceName << " drops unknown " << d->DropName;
        EXPECT_GT(d->Count, 0) << d->SourceName;
        // The same half-open range as for recipe results: above 0, up to and including 1.
        EXPECT_TRUE(d->DropChance > 0.0f && d->DropChance <= 1.0f) << d->SourceName;
        dropping.insert(d->SourceName);
    }
    // This closes the circle: each source is either a construction or has a drop row. FarmPlot was
    // left out of the constructions above, so it needs a drop row if it is a source.
    for (const auto& s : sources) EXPECT_TRUE(constructions.count(s) || dropping.count(s)) << s << " drops nothing";

    std::set<std::string> defended;
    for (const auto& a : *service->Table<ArmourData>()) {
        // "Player" is the player's own row: its receiver looks its defence up by the player object's name.
        EXPECT_TRUE(IsItemName(a->Source()) || sources.count(a->Source()) || a->Source() == "Player")
            << "defence of unknown " << a->Source();
        // A source may have one defence row only, whereas the attack table further down accepts
        // several rows for a source as long as their ids differ.
        EXPECT_TRUE(defended.insert(a->Source()).second) << "second defence row of " << a->Source();
    }
    // The loop above shows that each row belongs to something known. This one goes the other way
    // and finds armour without a row.
    for (const Item* armour : ItemsOfType(ItemTypes::Armour))
        EXPECT_TRUE(defended.count(armour->name)) << armour->name << " has no ArmourBalance row";

    std::set<int> attackIds;
    std::set<std::string> attacking;
    for (const auto& a : *service->Table<AttackBalance>()) {
        EXPECT_TRUE(attackIds.insert(a->AttackId).second) << "duplicate attack id " << a->AttackId;
        EXPECT_TRUE(IsItemName(a->AttackSource) || sources.count(a->AttackSource))
            << "attack of unknown " << a->AttackSource;
        attacking.insert(a->AttackSource);
    }
    // Weapons are checked in the same direction: each one needs at least one attack row under its
    // own name.
    for (const Item* weapon : ItemsOfType(ItemTypes::Weapon))
        EXPECT_TRUE(attacking.count(weapon->name)) << weapon->name << " has no AttackBalance row";
    // A shot adds the supply's own row to the weapon's hit; without one no damage is sent.
    for (const auto& s : *Game::Constants::BalanceDataService(*service).ConvertTable<Supply>()) {
        const AttackType t = s->AttackType();
        if (TypeOf(s->Id()) == static_cast<int>(ItemTypes::Supply) &&
            (t == AttackType::Bow || t == AttackType::Crossbow || t == AttackType::ShootOneHand)) {
            EXPECT_TRUE(attacking.count(s->Name())) << s->Name() << " has no AttackBalance row";
        }
    }

    std::set<int> shopIds;
    auto shop = service->Table<ShopPivot>();
    // An empty shop would pass the loop below without a single check, so it is refused first.
    EXPECT_FALSE(shop->empty());
    for (const auto& p : *shop) {
        EXPECT_TRUE(shopIds.insert(p->ShopId).second) << "duplicate shop id " << p->ShopId;
        EXPECT_EQ(p->ShopName.find(' '), std::string::npos) << p->ShopName;
    }
}

}  // namespace

// The English table names and describes every item of the sample (a missing text shows its key).
TEST_F(DesignContent, EveryItemHasAnEnglishNameAndDescription) {
    Platform::LanguageManager languages;
    // The environment variable is certain to be set here: SetUp passes only when the service
    // exists, and the suite setup creates that after checking the variable.
    ASSERT_TRUE(languages.LoadFolder(std::string(std::getenv("ISLES_CONTENT_DIR")) + "/Localization"));
    ASSERT_TRUE(languages.ChangeLanguage("en-GB"));
    for (const auto& [id, item] : items) {
        // An item named Axe needs the texts "Item.Axe" and "Description.Axe". value_or turns a
        // missing text into an empty one, so absent and blank entries fail alike.
        EXPECT_FALSE(languages.GetText("Item." + item.name).value_or("").empty()) << item.name;
        EXPECT_FALSE(languages.GetText("Description." + item.name).value_or("").empty()) << item.name;
    }
}

TEST_F(DesignContent, TheCreatureBehaviourTableHoldsEveryColumnOfItsRow) {
    const auto& mapping = Engine::Sql::TableMapping::Get<Game::Environment::SmartAI::AIBehaviourBalance>();
    // The table name in the database is spelled differently from the class name, and the mapping
    // must use the spelling of the database.
    EXPECT_EQ(mapping.TableName(), "AIBehavourBalance");
    std::vector<std::string> mapped;
    for (const auto& column : mapping.Columns()) mapped.push_back(column.name);
    // The two lists are compared as vectors, so the columns must agree in number, name and order.
    // A column added on one side only fails here.
    EXPECT_EQ(service->Connection()->GetTableColumns("AIBehavourBalance"), mapped);
    // Matching names do not prove that the values fit, so the rows are also read once into the
    // record class.
    EXPECT_NO_THROW(service->Table<Game::Environment::SmartAI::AIBehaviourBalance>());
}

// The design-data check sets aside a stored copy that lacks a table the game reads; it knows the
// tables by their mappings, so every table of the package needs one, or an older copy passes the check.
TEST_F(DesignContent, EveryPackagedTableHasItsMappingInTheDesignDataCheck) {
    std::set<std::string> mapped;
    for (const auto* mapping : Game::DataBase::DesignTables::Mappings()) mapped.insert(mapping->TableName());
    const std::string path = std::string(std::getenv("ISLES_CONTENT_DIR")) + "/BalanceUltimate.db";
    sqlite3* db = nullptr;
    // The file is opened directly so that its own list of tables can be read, without going
    // through the mappings under test. Read-only mode also keeps SQLite from creating a file that
    // is not there.
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << path;
    sqlite3_stmt* statement = nullptr;
    // Names that begin with "sqlite_" belong to SQLite's own bookkeeping, such as sqlite_sequence,
    // and need no mapping.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
                                 -1, &statement, nullptr),
              SQLITE_OK);
    int tables = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // The text belongs to the statement and is valid only until the next step, so it is copied
        // into a string.
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        ++tables;
        // EXPECT lets the loop go on, so one run lists every table without a mapping and still
        // reaches the cleanup below.
        EXPECT_TRUE(mapped.count(name)) << "table \"" << name << "\" has no mapping in DesignTables::Mappings()";
    }
    // The statement has to be finalized first, because sqlite3_close refuses to close a connection
    // that still has one open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    // A query that returned no rows would skip every check in the loop, so at least one table is
    // required.
    EXPECT_GT(tables, 0);
}

// The island rows as the streaming reads them: the texts parse into the island's corner and size, the
// derived widths truncate, and the scene names are the registered island scenes.
TEST_F(DesignContent, TheIslandRowsParseIntoTheirCornersAndSizes) {
    using Systems::Seamless_World::SeamlessWorld;
    struct Expected {
        const char* scene;
        Engine::Vector3 root;
        int x, z;
    };
    // Rows are compared by position, so this list follows the order in which the table returns its
    // islands.
    const std::vector<Expected> expected = {{"IslandNorth", {0, 0, 3}, 150, 150},
                                            {"IslandEast", {12, 0, 0}, 200, 200},
                                            {"IslandSouth", {-1, 0, -9}, 100, 100}};
    auto table = service->Table<SeamlessWorld>();
    ASSERT_TRUE(table);
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(table->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const SeamlessWorld& row = *(*table)[i];
        SCOPED_TRACE(row.SceneName);
        EXPECT_EQ(row.SceneName, expected[i].scene);
        EXPECT_EQ(row.IslandRoot, expected[i].root);
        EXPECT_EQ(row.x(), expected[i].x);
        EXPECT_EQ(row.z(), expected[i].z);
        EXPECT_FALSE(row.IsBundle);
    }
    SeamlessWorld odd;
    odd.SceneName = "IslandNorth";
    // A row filled by hand covers sizes that the content does not have. Widths are cut towards
    // zero: 99.9 becomes 99, and -0.5 becomes 0, where rounding down would give -1. The middle
    // number plays no part in either width.
    odd.SetSize("(99.9, 1, -0.5)");
    EXPECT_EQ(odd.x(), 99);
    EXPECT_EQ(odd.z(), 0);
    // The bundle name is the scene name in lower case.
    EXPECT_EQ(odd.BundleName(), "islandnorth");
    // This capture hides the fixture's member of the same name, so the check below looks at
    // messages written from here on.
    Testing::LogCapture log;
    // Text that is no vector does not throw. The root then equals a default vector, and the error
    // quotes the text so that the faulty row can be found.
    odd.SetRoot("1;2");
    EXPECT_EQ(odd.IslandRoot, Engine::Vector3());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[SeamlessWorld] Cant parse vector '1;2'")) << log.Dump();
}
