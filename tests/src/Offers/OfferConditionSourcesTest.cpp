/*
 * Follows the player's values from the running game to the event bus. The fixture sets up the
 * source component and a recording listener, then spawns a player, whose start already produces a
 * round of events. The later tests clear that round, change a level, a stat or the inventory, and
 * compare what was pushed with what they expect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Architecture/EventManager/EventManager.h"
#include "Game/Character/Player/HumanoidMetrics.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Offers/Conditions/ConditionEvents.h"
#include "Game/Offers/Sources/OfferConditionSources.h"
#include "src/Player/PlayerFixture.h"

namespace {

using Scripts::Offers::ConditionType;

struct Heard {
    std::vector<std::pair<ConditionType, Scripts::Offers::ConditionValue>> events;
    void On(IConditionEventData& e) { events.emplace_back(e.Type(), e.ConditionData()); }
    // Copies out the values of one type in the order they arrived. A type never heard gives an
    // empty vector, so check the size before taking element 0.
    std::vector<Scripts::Offers::ConditionValue> Of(ConditionType type) const {
        std::vector<Scripts::Offers::ConditionValue> out;
        for (const auto& [t, v] : events)
            if (t == type) out.push_back(v);
        return out;
    }
};

class OfferConditionSourcesTest : public PlayerTests::PlayerFixture {
protected:
    // The source and the subscription have to come before SpawnPlayer, because the events raised
    // during the player's start are counted by the first test and would otherwise be missed.
    OfferConditionSourcesTest() {
        Engine::SceneObject::Create("Offers")->AddComponent<Scripts::Offers::OfferConditionSources>();
        root->EventManager()->SubscribeTo(heard, &Heard::On);
        player = SpawnPlayer();
        Frame();
    }
    // Created by its initializer before the constructor body runs, so it already exists when the
    // body subscribes it.
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    Game::Player::PlayerObject* player = nullptr;
};

TEST_F(OfferConditionSourcesTest, ThePlayersStartReportsEveryValue) {
    ASSERT_TRUE(player);
    for (ConditionType type : {ConditionType::Level, ConditionType::DaySinceRegistration, ConditionType::IsBagEquipped,
                               ConditionType::InventoryFull})
        EXPECT_EQ(heard->Of(type).size(), 1u) << Engine::TypeRegistry::EnumName(type);
    // The stats report at the start and again when the new game's values replace the template's.
    for (ConditionType type : {ConditionType::Food, ConditionType::Water, ConditionType::Health, ConditionType::Energy,
                               ConditionType::FoodOrWater})
        EXPECT_FALSE(heard->Of(type).empty()) << Engine::TypeRegistry::EnumName(type);
    ASSERT_EQ(heard->Of(ConditionType::DaySinceRegistration).size(), 1u);
    EXPECT_EQ(heard->Of(ConditionType::DaySinceRegistration)[0], Scripts::Offers::ConditionValue(0));
    EXPECT_EQ(heard->Of(ConditionType::IsBagEquipped)[0], Scripts::Offers::ConditionValue(""));
    Frames(10);
    EXPECT_EQ(heard->Of(ConditionType::DaySinceRegistration).size(), 1u) << "no event while the count stands";
}

TEST_F(OfferConditionSourcesTest, ALevelChangePushesOneLevelEvent) {
    heard->events.clear();
    // Raises the level signal by hand, which tests the reaction to it without the player having to
    // earn a level.
    player->LevelController.Get()->OnLevelChanged().Raise(3);
    ASSERT_EQ(heard->Of(ConditionType::Level).size(), 1u);
    EXPECT_EQ(heard->Of(ConditionType::Level)[0], Scripts::Offers::ConditionValue(3));
}

TEST_F(OfferConditionSourcesTest, FoodReportsOnlyWhenItsWholePartChanges) {
    auto& hunger = player->Metrics.Get()->Hunger();
    // Gives the stat a known whole part of 40. The report this causes is cleared with the rest.
    hunger.SetValue(40.0f);
    heard->events.clear();
    hunger.SetValue(31.6f);
    // Goes from 31.5 to about 29.2 in 24 small steps, yet just two of them enter a new whole
    // number; the third report is the 31 from setting 31.6. The limit of 29.15 lies between two
    // steps, so rounding in the repeated subtraction cannot add or drop one.
    for (float v = 31.5f; v > 29.15f; v -= 0.1f) {
        hunger.SetValue(v);
        Frame();
    }
    std::vector<std::int64_t> wholes;
    for (const auto& v : heard->Of(ConditionType::Food))
        wholes.push_back(static_cast<std::int64_t>(std::floor(*v.ToNumber())));
    EXPECT_EQ(wholes, (std::vector<std::int64_t>{31, 30, 29}));
}

TEST_F(OfferConditionSourcesTest, TheInventoryTurningFullPushesOneEvent) {
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorageIfReady();
    ASSERT_TRUE(inventory);
    heard->events.clear();
    // Read before the loop, since the number of empty slots shrinks with the adding.
    const int free = inventory->EmptyCount();
    // Relies on every stack of 30 taking a slot of its own. If stacks could merge, slots would
    // stay free and no event would come.
    for (int i = 0; i < free; ++i) inventory->Add(StorageTests::Item(StorageTests::kWood, 30));
    const auto full = heard->Of(ConditionType::InventoryFull);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0], Scripts::Offers::ConditionValue(true));
}

}  // namespace
