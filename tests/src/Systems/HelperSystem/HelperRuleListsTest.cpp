// The two rule lists as the controller walks them, and what follows from them: which messages can
// never show and which actions never run.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <typeinfo>

#include "HelperFixture.h"
#include "Systems/HelperSystem/Actions/ActionBasic.h"
#include "Systems/HelperSystem/Actions/Tutorial/ActionTutorialPhase1.h"
#include "Systems/HelperSystem/Actions/Tutorial/ActionTutorialPhase2.h"
#include "Systems/HelperSystem/Actions/Tutorial/ActionTutorialPhase3.h"
#include "Systems/HelperSystem/Conditions/ConditionBasic.h"
#include "Systems/HelperSystem/Conditions/ConditionNoInterface.h"
#include "Systems/HelperSystem/Conditions/Tutorial/ConditionTutorialPhase1.h"
#include "Systems/HelperSystem/Conditions/Tutorial/ConditionTutorialPhase2.h"
#include "Systems/HelperSystem/Conditions/Tutorial/ConditionTutorialPhase3.h"

using namespace HelperTests;
using HelperSystem::HelperConfig;
using HelperSystem::Actions::ActionBasic;
using HelperSystem::Conditions::ConditionBasic;
using HelperSystem::Conditions::ConditionNoInterface;
namespace Tut = HelperSystem::Conditions::Tutorial;
namespace TutA = HelperSystem::Actions::Tutorial;

namespace {

using E = HelperEventType;
using M = MessageType;

// Names the concrete class of a condition, so that the table below can state it as plain data.
enum class Kind { Phase1, Phase2, Phase3, Basic, NoInterface };

// Tries the special classes one after the other. Basic is the fallback for whatever matches none
// of them, so a new condition class needs its own cast and Kind here, or it is reported as Basic.
Kind KindOf(const HelperSystem::AbstractHelperCondition& c) {
    if (dynamic_cast<const Tut::ConditionTutorialPhase1*>(&c)) return Kind::Phase1;
    if (dynamic_cast<const Tut::ConditionTutorialPhase2*>(&c)) return Kind::Phase2;
    if (dynamic_cast<const Tut::ConditionTutorialPhase3*>(&c)) return Kind::Phase3;
    if (dynamic_cast<const ConditionNoInterface*>(&c)) return Kind::NoInterface;
    return Kind::Basic;
}

class HelperRuleListsTest : public HelperFixture {
protected:
    // Building the lists is enough for these tests: they read the rows and never evaluate a
    // condition or run an action. Start is not called, so the fixture's window and controller stay
    // null.
    HelperRuleListsTest() { config.Initialize(nullptr, {}); }
    HelperConfig config;
};

}  // namespace

TEST_F(HelperRuleListsTest, TheConditionListInWalkOrder) {
    // Inside this test the name hides the Row function of the fixture header.
    struct Row {
        Kind kind;
        M message;
        std::vector<E> events;
    };
    // The order is part of the expectation, both of the rows and of the events inside a row, since
    // vectors compare element by element. CraftStartCraft with its two events swapped would fail.
    // Adding, removing or moving a condition means editing the same place here.
    const Row expected[] = {
        {Kind::Phase1, M::TutorialPhase1, {}},
        {Kind::Phase2, M::TutorialPhase2, {}},
        {Kind::Phase3, M::TutorialPhase3, {}},
        {Kind::Basic, M::TutorialCompleted, {E::TutorialCompleted}},
        {Kind::Basic, M::GoalOpenInventory, {E::InterfaceHudOpen}},
        {Kind::Basic, M::TutorailEquipItem, {E::InterfaceInventoryOpen, E::InventoryHasEquipableItem}},
        {Kind::Basic, M::TutorialOpenCraft, {E::InterfaceHudOpen}},
        {Kind::Basic, M::CraftSelectItem, {E::InterfaceCraftOpen}},
        {Kind::Basic, M::CraftStartCraft, {E::CraftItemSelected, E::InterfaceCraftOpen}},
        {Kind::Basic, M::TutorialAttack, {E::EquipMeleeWeapon, E::InterfaceHudOpen}},
        {Kind::Basic, M::StoreOpened, {E::InterfaceStoreOpen}},
        {Kind::Basic, M::BuildMenuOpen, {E::LevelUp3, E::InterfaceHudOpen}},
        {Kind::Basic, M::StartBuilding, {E::InterfaceBuildOpened}},
        {Kind::Basic, M::UpgradeBuilding, {E::WorkbenchBuilt, E::InterfaceBuildOpened}},
        {Kind::Basic, M::GoalOpenMap, {E::LevelUp5, E::InterfaceHudOpen}},
        {Kind::Basic, M::RunButton, {E::Run, E::InterfaceHudOpen}},
        {Kind::Basic, M::CrouchButton, {E::Crouch, E::InterfaceHudOpen}},
        {Kind::Basic, M::TutorialInteraction, {E::AbleToInteract}},
        {Kind::Basic, M::CraftNewRecipes, {E::LevelUp2}},
        {Kind::Basic, M::StatsLowFood, {E::StatsLowFood, E::InterfaceHudOpen}},
        {Kind::Basic, M::StatsLowEnergy, {E::StatsLowEnergy, E::InterfaceHudOpen}},
        {Kind::Basic, M::StatsLowWater, {E::StatsLowWater, E::InterfaceHudOpen}},
        {Kind::Basic, M::WorkbenchEatPlaced, {E::WorkbenchEatPlaced}},
        {Kind::Basic, M::WorkbenchSmithyPlaced, {E::WorkbenchSmithyPlaced}},
        {Kind::Basic, M::WorkbenchStonePlaced, {E::WorkbenchStonePlaced}},
        {Kind::Basic, M::WorkbenchWoodPlaced, {E::WorkbenchWoodPlaced}},
        {Kind::NoInterface, M::EquipBow, {E::WeaponBowEquiped}},
        {Kind::NoInterface, M::EquipFishingRod, {E::WeaponFishingRodEquiped}},
        {Kind::NoInterface, M::EquipBucket, {E::WeaponBucketEquiped}},
        {Kind::Basic, M::FishingTap, {E::FishingTap}},
        {Kind::Basic, M::FishingSwipe, {E::FishingSwipe}},
    };
    const auto& conditions = config.Conditions();
    // Has to stop the test on a mismatch, because the loop runs to conditions.size() and would
    // index past the end of the table if the real list were longer.
    ASSERT_EQ(conditions.size(), std::size(expected));
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        // Rows are reported from 1, so index 3, TutorialCompleted, is called row 4.
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(KindOf(*conditions[i]), expected[i].kind);
        EXPECT_EQ(conditions[i]->HelperMessageId(), expected[i].message);
        // Events are compared only where the condition is a ConditionBasic; for other classes the
        // table's event list is not looked at.
        if (auto* basic = dynamic_cast<const ConditionBasic*>(conditions[i].get())) {
            EXPECT_EQ(basic->EventsType(), expected[i].events);
        }
    }
}

TEST_F(HelperRuleListsTest, TheActionListPhasesFirst) {
    // The optional block of each ActionBasic row, from row 4 on.
    const std::pair<M, bool> basic[] = {
        {M::TutorialOpenCraft, false},
        {M::TutorailEquipItem, true},
        {M::TutorialInteraction, true},
        {M::GoalOpenInventory, false},
        {M::TutorialCompleted, false},
        {M::RunButton, true},
        {M::CrouchButton, true},
        {M::StoreOpened, true},
        {M::CraftSelectItem, true},
        {M::InventoryOpened, true},
        {M::OpenHud, true},
        {M::GoalOpenMap, true},
        {M::BuildMenuOpen, true},
        {M::StartBuilding, true},
        {M::BedPicked, true},
        {M::RoofPicked, true},
        {M::WallPicked, true},
        {M::PlayerLevelUp, true},
        {M::StatsLowFood, true},
        {M::StatsLowWarm, true},
        {M::StatsLowWater, true},
        {M::InventoryOpenEat, true},
        {M::InventoryOpenWeapons, true},
        {M::InventoryOpenConstructions, true},
        {M::WorkbenchEatPlaced, true},
        {M::WorkbenchSmithyPlaced, true},
        {M::WorkbenchStonePlaced, true},
        {M::WorkbenchWoodPlaced, true},
        {M::DetectResource, true},
        {M::EquipBow, true},
        {M::EquipFishingRod, true},
        {M::EquipBucket, true},
        {M::TutorialAttack, true},
        {M::CraftStartCraft, true},
        {M::CraftTakeCrafted, true},
        {M::CraftNewRecipes, true},
        {M::StartUpgradeBuilding, true},
        {M::UpgradeBuilding, true},
    };
    const auto& actions = config.Actions();
    // The three phases are checked one by one below and are not in the table, hence the 3. A wrong
    // size must end the test here, before the fixed indexes are used.
    ASSERT_EQ(actions.size(), 3 + std::size(basic));
    EXPECT_NE(dynamic_cast<const TutA::ActionTutorialPhase1*>(actions[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<const TutA::ActionTutorialPhase2*>(actions[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<const TutA::ActionTutorialPhase3*>(actions[2].get()), nullptr);
    EXPECT_EQ(actions[0]->HelperMessageId(), M::TutorialPhase1);
    EXPECT_EQ(actions[1]->HelperMessageId(), M::TutorialPhase2);
    EXPECT_EQ(actions[2]->HelperMessageId(), M::TutorialPhase3);
    for (std::size_t i = 0; i < std::size(basic); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 4));
        // Table index 0 is list index 3 and is reported as row 4, so the last entry, index 37, is
        // row 41.
        const auto* action = dynamic_cast<const ActionBasic*>(actions[i + 3].get());
        // Ends the test if the row is of another class, as the next lines go through the pointer.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->HelperMessageId(), basic[i].first);
        EXPECT_EQ(action->ActivateOptionalBlock(), basic[i].second);
    }
}

TEST_F(HelperRuleListsTest, WhatTheTwoListsLeaveOut) {
    const auto& conditions = config.Conditions();
    const auto& actions = config.Actions();
    // The first action of each message, as the controller finds it (1-based row).
    auto firstAction = [&](M m) {
        // The first match wins, so a later action with the same message value is never returned.
        // Counting from 1 leaves 0 free to mean that no action has the message.
        for (std::size_t i = 0; i < actions.size(); ++i)
            if (actions[i]->HelperMessageId() == m) return static_cast<int>(i + 1);
        return 0;
    };
    // Sets, because several conditions may lead to the same row: TutorailEquipItem and
    // BuildMenuOpen both give row 5, which is kept once.
    std::set<M> withoutAction;
    std::set<int> reached;
    for (const auto& c : conditions) {
        // Takes each condition down the same path: look up its message, then file it as lacking an
        // action or mark the row it leads to.
        const int row = firstAction(c->HelperMessageId());
        if (row == 0)
            withoutAction.insert(c->HelperMessageId());
        else if (c->HelperMessageId() != M::TutorialCompleted)  // its condition never holds
            reached.insert(row);
    }
    // These messages have a condition in the list but no action row, so even when the condition
    // holds there is nothing to run.
    EXPECT_EQ(withoutAction, (std::set<M>{M::StatsLowEnergy, M::FishingTap, M::FishingSwipe}));
    std::vector<int> neverRun;
    // Walks the rows upwards, so the result is sorted and can be compared with a plain list.
    for (int row = 1; row <= static_cast<int>(actions.size()); ++row)
        if (!reached.count(row)) neverRun.push_back(row);
    // Three reasons put a row here. Row 8 is TutorialCompleted, left out above. Row 16 is
    // BuildMenuOpen, whose message is already answered by row 5. The others, such as 13
    // (InventoryOpened) and 14 (OpenHud), have a message that no condition names. A new condition
    // for one of those messages takes its row off this list.
    EXPECT_EQ(neverRun, (std::vector<int>{8, 13, 14, 16, 18, 19, 20, 21, 23, 25, 26, 27, 32, 38, 40}));
    // 74 (under either name) always runs through row 5.
    EXPECT_EQ(firstAction(M::BuildMenuOpen), 5);
    // Both names are the same enum value, so the lookup can't tell them apart and stops at the
    // earlier row.
    EXPECT_EQ(firstAction(M::TutorailEquipItem), 5);
}
