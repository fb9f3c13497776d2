// Lootboxes: the contents of both box kinds, the weighted pick, a roll from the inventory and from the
// inbox, the collect into either storage, and what an autosave between the roll and the collect keeps.
#include <gtest/gtest.h>

#include <map>

#include "../Storage/StorageFixture.h"
#include "RouletteScene.h"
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
            roulette = LootboxTests::BuildRoulette();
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
        EXPECT_EQ(roulette->Slots().size() % lootboxes->GetBalance(lootboxes->ActiveRecord)->Results().size(), 0u);
        EXPECT_GE(roulette->Slots().size(), 12u);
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

// The roulette on screen: the strip, the roll routine over scripted draws and frame times, the hand-out.
class RouletteTest : public LootboxTest {
protected:
    using State = Game::UI::OpenPackUIController::State;
    static constexpr int kWideBox = kWeaponCrate;  // given twelve results: one club, then eleven bows

    RouletteTest() {
        std::vector<std::shared_ptr<Game::ShopLootbox>> rows;
        for (int i = 0; i < 12; ++i)
            rows.push_back(std::make_shared<Game::ShopLootbox>(
                Game::ShopLootbox{kWideBox, "WideCrate", i == 0 ? kClub : kBow, 1, 0.5f}));
        lootboxes->Model()->InjectBalance(rows);
        lootboxes->Model()->Initialize();
    }
    Engine::Transform& Row() { return *roulette->root.Get(); }
    Patterns::Portable::UI::UISlot::ButtonUIModule* Button(int index) {
        int seen = 0;
        for (auto* m : roulette->view->Modules())
            if (auto* b = dynamic_cast<Patterns::Portable::UI::UISlot::ButtonUIModule*>(m); b && seen++ == index)
                return b;
        return nullptr;
    }
    bool Shown(int button) { return Button(button)->Owner()->ActiveSelf(); }
    std::string Count() { return roulette->CountText->GetText(); }
    // Frames of dt until the roll is finished (at most 120 s of them); the states seen on the way.
    int RollOut(float dt, std::vector<State>* seen = nullptr) {
        for (int frames = 1; frames <= static_cast<int>(120.0f / dt); ++frames) {
            Frame(dt);
            if (seen && (seen->empty() || seen->back() != roulette->GetState())) seen->push_back(roulette->GetState());
            if (roulette->GetState() == State::Finished) return frames;
        }
        ADD_FAILURE() << "the roll did not finish within 120 s";
        return -1;
    }
    // Frames of dt from the end of the first fast lap to the end of the last (the first one starts
    // with the row where it stood, the others all at the same place).
    int FastLaps(float dt) {
        int firstDone = roulette->Laps() >= 1 ? 0 : -1;
        for (int frames = 1; frames < 100000; ++frames) {
            Frame(dt);
            if (firstDone < 0 && roulette->Laps() >= 1) firstDone = frames;
            if (roulette->Laps() >= roulette->_slideTimes) return frames - firstDone;
        }
        ADD_FAILURE() << "the fast laps did not end";
        return -1;
    }
};

TEST_F(RouletteTest, TheStripRepeatsTheResultsFromThePool) {
    struct Case {
        const char* name;
        int box;
        std::size_t slots;
    };
    ASSERT_EQ(inventory->Add(Item(kFoodBox, 1)), nullptr);
    ASSERT_EQ(inventory->Add(Item(kWideBox, 1)), nullptr);
    for (int round = 0; round < 2; ++round)
        for (const Case& c : {Case{"five results thrice", kFoodBox, 15}, Case{"twelve results once", kWideBox, 12}}) {
            SCOPED_TRACE(c.name);
            Open(inventory, c.box);
            Frame();
            const auto results = roulette->ActiveBalances->Results();
            const auto slots = roulette->Slots();
            ASSERT_EQ(slots.size(), c.slots);
            for (std::size_t i = 0; i < slots.size(); ++i) {
                const auto* shown =
                    std::any_cast<std::shared_ptr<Game::ILootItem>>(&slots[i]->ButtonModule()->clickData);
                ASSERT_TRUE(shown && *shown);
                EXPECT_EQ((*shown)->ResultId(), results[i % results.size()]->ResultId()) << i;
                EXPECT_TRUE(slots[i]->ImageModule()->Sprite()) << i;
                EXPECT_TRUE(slots[i]->Owner()->ActiveSelf());
                // Laid out in a row, left to right.
                if (i) {
                    EXPECT_GT(Game::UI::OpenPackUIController::WorldX(slots[i]->GetTransform()),
                              Game::UI::OpenPackUIController::WorldX(slots[i - 1]->GetTransform()));
                }
            }
            // Rebuilds give their slots back to the pool: no more copies exist than the largest strip.
            int copies = 0;
            for (auto* slot : runtime->FindObjectsOfType<Patterns::Portable::UI::UISlot::SimpleUISlot>(true))
                if (slot->Owner()->Name().rfind("PackSlot", 0) == 0 && slot != roulette->simpleUiSlot.Get()) ++copies;
            EXPECT_EQ(copies, 15);
        }
    EXPECT_EQ(roulette->view->TextModule()->TextComponent()->GetText(), " Wide Crate");
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2));
}

TEST_F(RouletteTest, ABoxWithoutResultsOrNoBoxIsNeverRolled) {
    ASSERT_EQ(inventory->Add(Item(kWeaponCrate, 2)), nullptr);
    auto empty = std::make_shared<Game::LootboxEntity>();
    empty->SetName("Empty");
    lootboxes->Initialize(Stored(*inventory, kWeaponCrate), inventory);
    Testing::LogCapture log;
    roulette->Initialize(empty);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[OpenPackUIController] No results: Empty"));
    EXPECT_TRUE(roulette->Slots().empty());
    ScriptedSource source{{0.5}};
    roulette->StartOpen(source);
    EXPECT_FALSE(roulette->IsRolling());
    EXPECT_EQ(roulette->GetState(), State::Default);
    EXPECT_EQ(CountOf(*inventory, kWeaponCrate), 2);
    EXPECT_TRUE(Inbox()->AllRecords().empty());
    // No box at all: "Pack not found;" and the panel's object is off.
    roulette->Initialize(nullptr);
    EXPECT_TRUE(log.Has("Pack not found;"));
    EXPECT_FALSE(roulette->Owner()->ActiveSelf());
    EXPECT_THROW(roulette->SetState(static_cast<State>(3)), std::out_of_range);
}

TEST_F(RouletteTest, TheRollDrawsAtTheStartAndStopsOnTheWinner) {
    struct Case {
        const char* name;
        int box;
        double draw;
        bool faster;
        int winner;
        bool cantSlide;  // no slot right of the strip's centre shows the winner
    };
    const float dt = 1.0f / 600.0f;
    int slowLaps = 0, fastLaps = 0;
    for (const Case& c : {Case{"food box, first result", kFoodBox, 0.99, false, 10000001, false},
                          Case{"food box, faster laps", kFoodBox, 0.99, true, 10000001, false},
                          Case{"food box, last result", kFoodBox, 0.01, false, 0, false},
                          Case{"wide crate, its one club", kWideBox, 0.99, false, kClub, true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(inventory->Add(Item(c.box, 2)), nullptr);
        Open(inventory, c.box);
        roulette->SetCount(lootboxes->ActiveRecord);
        Frame();
        const int expected = c.winner ? c.winner : roulette->ActiveBalances->Results().back()->ResultId();
        Testing::LogCapture log;
        ScriptedSource source{{c.draw}};
        roulette->StartOpen(source);
        // The winner is drawn and the box taken at the start; the count text waits for the hand-out.
        ASSERT_TRUE(roulette->IsRolling());
        EXPECT_EQ(roulette->Winner()->ResultId(), expected);
        EXPECT_EQ(CountOf(*inventory, c.box), 1);
        EXPECT_EQ(CountOf(*Inbox(), expected), 1);
        EXPECT_EQ(Count(), "x2");
        EXPECT_FALSE(Shown(0));
        // A second press, a second draw: nothing while the roll runs.
        roulette->StartOpen(source);
        EXPECT_EQ(CountOf(*inventory, c.box), 1);
        if (c.faster) roulette->AddSpeed();
        // One fast frame moves the row by frame time x speed x screen width.
        const float before = Game::UI::OpenPackUIController::WorldX(Row());
        Frame(dt);
        EXPECT_NEAR(before - Game::UI::OpenPackUIController::WorldX(Row()), dt * (c.faster ? 15 : 5) * 1920, 0.01);
        const int laps = FastLaps(dt);
        if (c.box == kFoodBox && c.draw > 0.5) (c.faster ? fastLaps : slowLaps) = laps;

        std::vector<State> seen{State::Progress};
        ASSERT_GT(RollOut(dt, &seen), 0);
        EXPECT_EQ(seen, (std::vector<State>{State::Progress, State::Finished}));
        EXPECT_EQ(log.Has(Engine::LogLevel::Error, "Cant Slide"), c.cantSlide) << log.Dump();
        EXPECT_EQ(roulette->Speed(), 5.0f);
        if (!c.cantSlide) {
            auto* stopped = roulette->Stopped();
            ASSERT_TRUE(stopped);
            const auto* shown = std::any_cast<std::shared_ptr<Game::ILootItem>>(&stopped->ButtonModule()->clickData);
            EXPECT_EQ((*shown)->ResultId(), expected);
            EXPECT_LE(std::fabs(Game::UI::OpenPackUIController::WorldX(stopped->GetTransform()) -
                                Game::UI::OpenPackUIController::WorldX(*roulette->targetDot)),
                      25.0f);
            EXPECT_TRUE(log.Has("Data found I:"));
        }
        EXPECT_FALSE(Shown(0));
        EXPECT_TRUE(Shown(1));
        EXPECT_TRUE(Shown(2));
        EXPECT_EQ(Count(), "x2");
        // The inventory button hands the winner out; the panel is ready for the box left.
        Button(2)->Click();
        EXPECT_EQ(roulette->GetState(), State::Default);
        EXPECT_EQ(CountOf(*inventory, expected), 1);
        EXPECT_EQ(CountOf(*Inbox(), expected), 0);
        EXPECT_EQ(Count(), "x1");
        EXPECT_TRUE(Shown(0));
        EXPECT_FALSE(Shown(2));
        inventory->DeleteStorage();
        Inbox()->DeleteStorage();
        // The last box gone: the open button does nothing.
        ASSERT_EQ(inventory->Add(Item(c.box, 1)), nullptr);
        lootboxes->ActiveRecord = Stored(*inventory, c.box);
        ASSERT_TRUE(lootboxes->Begin(lootboxes->ActiveRecord, Item(kBow, 1)));
        ASSERT_EQ(lootboxes->ActiveRecord->Count(), 0);
        roulette->StartOpen(source);
        EXPECT_FALSE(roulette->IsRolling());
        inventory->DeleteStorage();
        Inbox()->DeleteStorage();
    }
    // Speed 15 takes a third of the frames of speed 5 (up to a frame of rounding a lap).
    ASSERT_GT(fastLaps, 0);
    EXPECT_NEAR(slowLaps, 3 * fastLaps, 3 * 4);
}

TEST_F(RouletteTest, AFullInventoryLeavesTheInboxButton) {
    ASSERT_EQ(inventory->Add(Item(kFoodBox, 2)), nullptr);
    for (int id : {11000001, 11000002, 11000003}) ASSERT_EQ(inventory->Add(Item(id, 30)), nullptr);
    Open(inventory, kFoodBox);
    roulette->SetCount(lootboxes->ActiveRecord);
    Frame();
    ScriptedSource source{{0.99}};
    roulette->StartOpen(source);
    ASSERT_GT(RollOut(1.0f / 60.0f), 0);
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Button(2)->Button()->Interactable());
    EXPECT_TRUE(Button(1)->Button()->Interactable());
    Button(1)->Click();
    EXPECT_EQ(CountOf(*Inbox(), 10000001), 1);
    EXPECT_EQ(CountOf(*inventory, 10000001), 0);
    EXPECT_EQ(CountOf(*inventory, kFoodBox), 1);
    EXPECT_EQ(Count(), "x1");
    EXPECT_EQ(roulette->GetState(), State::Default);
}

}  // namespace
