// Lootboxes: the contents of both box kinds, the weighted pick, a roll from the inventory and from the
// inbox, the collect into either storage, and what an autosave between the roll and the collect keeps.
#include <gtest/gtest.h>

#include <map>

#include "../Storage/StorageFixture.h"
#include "CommonCode/Portable/Extensions/Selection/SelectionExtension.h"
#include "Game/Core/Storage/Inbox/InboxStorageController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Lootbox/Data/Lootbox.h"
#include "Game/Lootbox/LootboxController.h"
#include "Game/UI/OpenPackUIController.h"
#include "support/LogCapture.h"

using namespace StorageTests;
using Game::InboxStorageController;
using Game::LootboxController;

namespace {

constexpr int kFoodBox = 19000001;      // LootBox: five food results
constexpr int kWeaponCrate = 21000003;  // ShopLootbox: club, bow, arrows
constexpr int kClub = 13000001;
constexpr int kBow = 13000003;

// Draws u0, u1, ... in turn (then again from the start).
struct ScriptedSource {
    std::vector<double> values;
    std::size_t next = 0;
    double NextDouble() { return values[next++ % values.size()]; }
};

std::shared_ptr<Game::ILootbox> BoxOf(std::vector<std::pair<int, float>> pairs) {
    auto box = std::make_shared<Game::Lootbox>();
    std::string json = "{\"pairs\":[";
    for (std::size_t i = 0; i < pairs.size(); ++i)
        json += (i ? "," : "") + std::string("{\"itemId\":") + std::to_string(pairs[i].first) +
                ",\"chance\":" + std::to_string(pairs[i].second) + "}";
    box->SetJsonString(json + "]}");
    return box;
}

TEST(LootboxRecord, ResultsAreNewListsOverPairsParsedOnce) {
    auto box = std::static_pointer_cast<Game::Lootbox>(BoxOf({{5, 0.2f}, {7, 0.8f}}));
    const auto* pairs = &box->Pairs();
    box->SetJsonString("not read again");
    EXPECT_EQ(&box->Pairs(), pairs);
    const auto first = box->Results();
    const auto second = box->Results();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[0], second[0]);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(first[i]->ResultId(), second[i]->ResultId());
        EXPECT_EQ(first[i]->ItemCount(), 1);
    }
    // A text without "pairs" keeps the five default pairs of item 1.
    Game::Lootbox bare;
    bare.SetJsonString("{}");
    ASSERT_EQ(bare.Results().size(), 5u);
    EXPECT_EQ(bare.Results()[4]->ResultId(), 1);
}

TEST(LootboxRecord, TheWeightedPickFollowsTheWeights) {
    auto results = BoxOf({{5, 0.2f}, {7, 0.8f}})->Results();
    std::vector<std::shared_ptr<Extensions::Selection::SelectionExtension::ISelectable>> weighted;
    for (const auto& r : results)
        weighted.push_back(std::dynamic_pointer_cast<Extensions::Selection::SelectionExtension::ISelectable>(r));
    ScriptedSource source;
    for (int i = 0; i < 1000; ++i) source.values.push_back((i + 0.5) / 1000.0);
    std::map<int, int> picks;
    for (int i = 0; i < 1000; ++i) {
        auto pick = std::dynamic_pointer_cast<Game::ILootItem>(
            Extensions::Selection::SelectionExtension::One(weighted, source));
        ASSERT_TRUE(pick);
        ++picks[pick->ResultId()];
    }
    EXPECT_EQ(picks[5], 200);
    EXPECT_EQ(picks[7], 800);
}

class LootboxTest : public StorageFixture {
protected:
    LootboxTest() : StorageFixture(true) {
        inventory = model->GetOrCreateStorage(0, 4);
        equip = AddEquipment();
        {
            Engine::Runtime::Batch batch(*runtime);
            auto* host = Engine::SceneObject::Create("Lootboxes");
            lootboxes = host->AddComponent<LootboxController>();
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(lootboxes)};
            roulette = Engine::SceneObject::Create("Roulette")->AddComponent<Game::UI::OpenPackUIController>();
        }
        Frame();
        LootboxController::OnRecordChanged().Add([this](const ItemRecordPtr& r) { changed.push_back(r->Count()); });
    }
    ~LootboxTest() override {
        LootboxController::OnRecordChanged().Clear();
        InboxStorageController::OnItemTook().Clear();
    }

    std::shared_ptr<ItemStorage> Inbox() { return InboxStorageController::Instance()->InboxStorage(); }
    static int CountOf(const ItemStorage& s, int id) {
        int n = 0;
        for (const auto& r : s.AllRecords())
            if (r->Id() == id) n += r->Count();
        return n;
    }
    ItemRecordPtr Stored(ItemStorage& s, int id) {
        return s.FilteredRecord([id](const ItemRecord& r) { return r.Id() == id; });
    }
    // Opens the stored box and shows its contents on the roulette.
    void Open(const std::shared_ptr<ItemStorage>& storage, int id) {
        lootboxes->Initialize(Stored(*storage, id), storage);
        roulette->Initialize(lootboxes->GetBalance(lootboxes->ActiveRecord));
    }
    // Rolls with the draw u: the pick walks the results from the first, whose share is the top of the
    // range (u above 1 - its share picks it).
    ItemRecordPtr RollTo(double u) {
        ScriptedSource source{{u}};
        return roulette->Roll(source);
    }

    std::shared_ptr<ItemStorage> inventory;
    Game::Character::EquipSystem::EquipController* equip = nullptr;
    LootboxController* lootboxes = nullptr;
    Game::UI::OpenPackUIController* roulette = nullptr;
    std::vector<int> changed;
};

TEST_F(LootboxTest, ShopBoxesGroupTheirRowsAndSkipResultsThatAreNoItems) {
    Game::LootboxModel shop;
    auto row = [](int box, const char* name, int result) {
        return std::make_shared<Game::ShopLootbox>(Game::ShopLootbox{box, name, result, 1, 0.5f});
    };
    shop.InjectBalance({row(21000001, "First", kClub), row(21000002, "Other", kBow), row(21000001, "Second", kClub)});
    shop.Initialize();
    auto entity = shop.GetEntity(21000001);
    ASSERT_TRUE(entity);
    EXPECT_EQ(entity->Name(), "First");
    EXPECT_EQ(entity->Results().size(), 2u);
    EXPECT_EQ(shop.GetEntity(21000009), nullptr);

    // The scene's model reads the sample table; a result id that names no item is left out.
    ASSERT_TRUE(lootboxes->Model()->GetEntity(kWeaponCrate));
    lootboxes->Model()->InjectBalance(
        {row(21000007, "Broken", 5), row(21000008, "Half", 5), row(21000008, "Half", kBow)});
    lootboxes->Model()->Initialize();
    Testing::LogCapture log;
    EXPECT_EQ(lootboxes->GetBalance(Item(21000007, 1)), nullptr);
    auto half = lootboxes->GetBalance(Item(21000008, 1));
    ASSERT_TRUE(half);
    ASSERT_EQ(half->Results().size(), 1u);
    EXPECT_EQ(half->Results()[0]->ResultId(), kBow);
    EXPECT_TRUE(log.Has("which is no item: left out"));
    // An empty table gives every shop box no contents.
    Game::LootboxModel empty;
    EXPECT_EQ(empty.GetEntity(kWeaponCrate), nullptr);
    EXPECT_EQ(lootboxes->CanOpen(kWeaponCrate), 0);
    EXPECT_EQ(lootboxes->GetLootbox(kWeaponCrate), nullptr);
}

TEST_F(LootboxTest, ARollTakesTheBoxWhereItLiesAndKeepsTheResultInTheInbox) {
    struct Case {
        const char* name;
        bool fromInbox;
        int box;
        double draw;
        int result, count, arrows;
    };
    for (const Case& c : {Case{"food box from the inventory", false, kFoodBox, 0.99, 10000001, 1, 0},
                          Case{"weapon crate from the inbox", true, kWeaponCrate, 0.3, kBow, 1, 20}}) {
        SCOPED_TRACE(c.name);
        auto source = c.fromInbox ? Inbox() : inventory;
        ASSERT_EQ(source->Add(Item(c.box, 2)), nullptr);
        Open(source, c.box);
        EXPECT_EQ(roulette->Strip().size() % lootboxes->GetBalance(lootboxes->ActiveRecord)->Results().size(), 0u);
        EXPECT_GE(roulette->Strip().size(), 12u);
        const ItemRecordPtr result = RollTo(c.draw);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->Id(), c.result);
        EXPECT_EQ(CountOf(*source, c.box), 1);
        EXPECT_EQ(CountOf(*Inbox(), c.result), c.count);
        EXPECT_EQ(CountOf(*Inbox(), 17000001), c.arrows);
        // A second roll waits for the collect.
        EXPECT_EQ(RollTo(c.draw), nullptr);
        roulette->Collect(true);
        EXPECT_EQ(CountOf(*inventory, c.result), c.count);
        EXPECT_EQ(CountOf(*Inbox(), c.result), 0);
        ASSERT_FALSE(changed.empty());
        EXPECT_EQ(changed.back(), 1);
        inventory->DeleteStorage();
        Inbox()->DeleteStorage();
    }
}

TEST_F(LootboxTest, TheLastBoxAndAFullInventory) {
    ASSERT_EQ(inventory->Add(Item(kWeaponCrate, 1)), nullptr);
    for (int id : {11000001, 11000002, 11000003}) ASSERT_EQ(inventory->Add(Item(id, 30)), nullptr);
    Open(inventory, kWeaponCrate);
    const ItemRecordPtr result = RollTo(0.9);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Id(), kClub);
    EXPECT_EQ(CountOf(*inventory, kWeaponCrate), 0);
    EXPECT_EQ(lootboxes->ActiveRecord->Count(), 0);
    // The inventory has a free slot now (the box left): the club goes there; no more rolls after it.
    inventory->Add(Item(11000006, 30));
    roulette->Collect(true);
    EXPECT_EQ(CountOf(*inventory, kClub), 0);
    EXPECT_EQ(CountOf(*Inbox(), kClub), 1);
    EXPECT_EQ(changed, std::vector<int>{0});
    EXPECT_FALSE(roulette->CanRoll());
    EXPECT_EQ(lootboxes->CanOpen(kClub), 1);
    // A box of another storage is refused and nothing is granted.
    ASSERT_EQ(Inbox()->Add(Item(kWeaponCrate, 1)), nullptr);
    lootboxes->SetCurrentStorage(inventory);
    Testing::LogCapture log;
    EXPECT_FALSE(lootboxes->Begin(Stored(*Inbox(), kWeaponCrate), Item(kBow, 1)));
    EXPECT_EQ(CountOf(*Inbox(), kWeaponCrate), 1);
    EXPECT_EQ(CountOf(*Inbox(), kBow), 0);
}

TEST_F(LootboxTest, ASaveBetweenTheRollAndTheCollectKeepsBoxAndResultOnce) {
    ASSERT_EQ(inventory->Add(Item(kWeaponCrate, 3)), nullptr);
    Open(inventory, kWeaponCrate);
    ASSERT_TRUE(RollTo(0.3));
    DataBaseManager::Instance()->CommitDatabase();

    // The game ends before the collect; a new run over the same folder.
    inventory.reset();
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>();
    Engine::SceneObject::Create("~DataBaseManager")->AddComponent<DataBaseManager>();
    ItemStorage reopenedInventory(0, 4);
    ItemStorage reopenedInbox(2, 100);
    EXPECT_EQ(CountOf(reopenedInventory, kWeaponCrate), 2);
    EXPECT_EQ(CountOf(reopenedInbox, kBow), 1);
    EXPECT_EQ(CountOf(reopenedInbox, 17000001), 20);
}

}  // namespace
