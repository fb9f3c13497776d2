// The attack manager over the scripted attack layer: when requests start a swing and when they do
// nothing, the block and its stun, the hit reaction, the combo window and weapon changes.
#include <gtest/gtest.h>

#include "AttackScene.h"
#include "Game/Tips/TipsManager.h"

using namespace AttackTests;

namespace {

// Drives the player's attack layer frame by frame and checks which state the attack manager holds,
// along with the animator flags, the block and the stamina left. A test equips a weapon, then
// holds attack with Swing, lets it go with Release, sets the input flags or sends a hit, and reads
// the outcome through Current. Input flags stay set until changed, so a test has to clear them
// itself. Frame counts stand for time at 60 a second, which is how the lock lengths are measured.
class AttacksManagerTest : public AttackScene {};

TEST_F(AttacksManagerTest, HoldingAttackStartsOneSwingAndRequestsWaitForDefault) {
    Equip(kStoneAxe);
    ASSERT_NE(attack->AttackBalance, nullptr);
    ASSERT_EQ(Current(), nullptr);
    int entries = 0;
    std::string was = Layer1();
    // Held for a second: one swing, held at its window (the charge).
    for (int i = 0; i < 60; ++i) {
        Swing();
        // Counts the change into "Swing", not the frames spent there: sixty held frames inside one
        // swing still add 1.
        if (Layer1() == "Swing" && was != "Swing") ++entries;
        was = Layer1();
    }
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(Current(), Manager()._melee);
    EXPECT_TRUE(attack->IsMeleePaused());
    EXPECT_EQ(animator->GetFloat("AttackSpeedModifier"), 0.0f);
    EXPECT_EQ(stamina->Stamina().Value(), 100.0f - 8.0f);  // drawn once, at the window's opening

    // Released, the swing runs out; a request before it is back in "Default" starts nothing.
    Release();
    EXPECT_EQ(animator->GetFloat("AttackSpeedModifier"), 1.0f);
    // This request comes while the swing is still running out. The trigger must not stay pending
    // after it, or a second swing would follow by itself.
    attack->Attack();
    Frame();
    EXPECT_EQ(animator->IsTriggerPending(AttacksManager::AttackTrigger), false);
    ASSERT_TRUE(UntilSwingEnds());
    EXPECT_EQ(Layer1(), "Default");

    // Back in "Default": the ended swing is left and the next request starts the next one.
    Frame();
    // The layer reaches "Default" before the manager lets go of the melee state, so one more frame
    // is needed before Current is empty.
    EXPECT_EQ(Current(), nullptr);
    Swing();
    EXPECT_EQ(Current(), Manager()._melee);
    EXPECT_TRUE(Manager().IsAttackInProgress());
}

TEST_F(AttacksManagerTest, ShortOfStaminaARequestStartsNothingButTheBlockStillRises) {
    Equip(kStoneAxe);
    stamina->Stamina().SetValue(5.0f);  // the row costs 8
    Swing();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(animator->IsTriggerPending(AttacksManager::AttackTrigger));
    // Compared with the cost of 8 rather than with the 5 set above: it shows that stamina was
    // still too low for a swing after the frame had run.
    EXPECT_LT(stamina->Stamina().Value(), 8.0f) << "nothing drawn, nothing started";

    // The block has no such cost: with stamina still below 8 the manager state, the animator flag
    // and the receiver's block all rise together, and all three must fall together below.
    InputContextData::IsBlock = true;
    Frame();
    EXPECT_EQ(Current(), Manager()._block);
    EXPECT_TRUE(animator->GetBool("IsBlock"));
    EXPECT_TRUE(player->Get<DamageReceiver>()->Block().IsActive());

    InputContextData::IsBlock = false;
    Frame();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(animator->GetBool("IsBlock"));
    EXPECT_FALSE(player->Get<DamageReceiver>()->Block().IsActive());
}

TEST_F(AttacksManagerTest, EquippingABowMidSwingEndsTheMeleeStateAndHidesTheBlock) {
    Equip(kStoneAxe);
    EXPECT_TRUE(InputContextData::CanBlock);
    Swing();
    // Five frames without attack leave the swing unfinished, so the bow arrives while the melee
    // state is still current.
    Release(5);
    ASSERT_EQ(Current(), Manager()._melee);
    Equip(kWoodenBow);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(InputContextData::CanBlock);
    EXPECT_EQ(Manager().Combo(), 0);
}

TEST_F(AttacksManagerTest, ABlockedHitKeepsTheBlockForItsAttackLock) {
    Equip(kStoneAxe);
    GameEntity* wolf = Creature("Wolf", 2.0f);  // straight ahead
    InputContextData::IsBlock = true;
    Frame();
    ASSERT_EQ(Current(), Manager()._block);

    auto hit = CombatTests::Attack(20.0f, 5.0f);
    // The lock outlasts the block input: 110 frames are 1.83 s and still inside it, the 15 after
    // them make 125 frames, 2.08 s, and are past it.
    hit.AttackLock = 2.0f;
    player->Get<DamageReceiver>()->SendDamage(wolf, hit, nullptr);
    EXPECT_EQ(player->Get<DamageReceiver>()->MetricHealth(), 100.0f) << "blocked";
    EXPECT_TRUE(Manager()._block->IsStuned());

    InputContextData::IsBlock = false;
    for (int i = 0; i < 110; ++i) {  // 1.83 s
        Swing();
        ASSERT_EQ(Current(), Manager()._block) << "frame " << i;
    }
    EXPECT_FALSE(animator->IsTriggerPending(AttacksManager::AttackTrigger));
    // Attack has to be let go before the lock ends, otherwise the held input could start a swing
    // and Current would not be empty.
    InputContextData::IsAttack = false;
    Frames(15);  // past 2 s
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(animator->GetBool("IsBlock"));
}

TEST_F(AttacksManagerTest, AHitReactionRunsWithinTheAttackLockAndEndsTheFrameAfter) {
    Equip(kStoneAxe);
    stamina->Stamina().SetValue(1.0f);  // no weapon state can start
    GameEntity* wolf = Creature("Wolf", 2.0f);
    auto hit = CombatTests::Attack(10.0f);
    hit.AttackLock = 0.5f;
    player->Get<DamageReceiver>()->SendDamage(wolf, hit, nullptr);
    ASSERT_LT(player->Get<DamageReceiver>()->MetricHealth(), 100.0f);

    Frames(6);  // 0.1 s
    attack->Attack();
    EXPECT_EQ(Current(), Manager()._hitReaction);
    EXPECT_TRUE(animator->GetBool("HitReactionBool"));
    // 6 + 23 = 29 frames are 0.48 s, just inside the 0.5 s lock; two more make 31 frames, 0.52 s,
    // and the reaction must be over.
    Frames(23);  // 0.48 s after the hit: still reacting
    EXPECT_EQ(Current(), Manager()._hitReaction);
    Frames(2);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(animator->GetBool("HitReactionBool"));
    // The trigger must be used up as well, since one left pending could play the reaction again.
    EXPECT_FALSE(animator->IsTriggerPending("HitReaction"));
}

TEST_F(AttacksManagerTest, TheComboTurnsToOneOncePerWindow) {
    Equip(kStoneAxe);
    bool open = false, opened = false;
    attack->ComboAnimatorListener()->OnAttackComboChange.Add([&](bool state) {
        // "open" follows the window, while "opened" stays true once it has been open, because the
        // combo keeps its 1 after the window closes.
        open = state;
        opened = opened || state;
    });
    Swing();
    Release();
    // Requests all through the swing: 0 before the window, 1 from the first request inside it on.
    int inside = 0;
    for (int i = 0; i < 120 && Manager().IsAttackInProgress(); ++i) {
        attack->Attack();
        if (open) ++inside;
        // Read before the frame runs, so the request just made is judged by the window as the last
        // frame left it. Repeated requests inside the window must not raise the combo past 1.
        EXPECT_EQ(Manager().Combo(), opened ? 1 : 0) << "frame " << i;
        Frame();
    }
    EXPECT_TRUE(opened);
    EXPECT_GT(inside, 3);
    EXPECT_EQ(animator->GetInteger("Combo"), 1);
    ASSERT_TRUE(UntilSwingEnds());
    Frame();
    EXPECT_EQ(Manager().Combo(), 0) << "leaving the melee state resets it";
    // Set by hand after the reset on leaving, so that the reset on entering is tested separately.
    Manager().SetCombo(1);
    Swing();
    EXPECT_EQ(animator->GetInteger("Combo"), 0) << "entering the next swing resets it";
}

TEST_F(AttacksManagerTest, SetWeaponNoneClearsTheRowsAndLeavesAnEndedState) {
    Equip(kStoneAxe);
    ASSERT_NE(attack->EquippedWeaponDurability(), nullptr);
    EXPECT_EQ(attack->EquippedWeaponDurability()->Id(), kStoneAxe);
    Swing();
    Release();
    ASSERT_EQ(Current(), Manager()._melee);
    attack->SetWeapon(nullptr);
    EXPECT_EQ(attack->EquippedWeapon(), nullptr);
    EXPECT_EQ(attack->AttackBalance, nullptr);
    EXPECT_EQ(attack->EquippedWeaponDurability(), nullptr);
    // No frame runs after SetWeapon, so the melee state must be gone without waiting for the next
    // update.
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(InputContextData::CanBlock);
    Swing();
    EXPECT_EQ(Current(), nullptr) << "no weapon, no attack";
}

TEST_F(AttacksManagerTest, ARangedWeaponWithoutSuppliesShowsTheTipAndStartsNothing) {
    auto bow = Equip(kWoodenBow);
    const int durability = bow->Durability();
    Swing();
    Release(2);
    int tips = 0;
    for (const auto& tip : Game::Tips::TipsManager::Instance()->Queue())
        tips += tip->Message == "There is no supplies equipped.";
    // Exactly one: a single press queues the tip once, though more frames follow it.
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(animator->IsTriggerPending(AttacksManager::AttackTrigger));
    EXPECT_EQ(Equipped(kWoodenBow)->Durability(), durability);
}

}  // namespace
