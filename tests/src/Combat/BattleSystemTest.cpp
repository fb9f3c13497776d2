// Hits through the battle system: preparing receivers, applying damage, death and its order, the
// state table, queued hits, and what a player's hit shows.
#include <gtest/gtest.h>

#include "CombatWorld.h"
#include "Game/Character/Humanoid/StaminaModule.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/NoDamageEvent.h"
#include "Game/Core/ECS/Components/BehaviourComponent.h"
#include "Game/Core/ECS/Components/HealthComponent.h"
#include "Game/UI/TargetInfoUIController.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Text.h"

namespace CombatTests {
namespace {

using Engine::LogLevel;
using Game::Core::Development::Components::BehaviourComponent;
using Game::Core::Development::Components::HealthComponent;
using DeadComponent = BattleSystem::DeadComponent;

using BattleSystemTest = CombatWorld;

// The balance decides, not the template. Stone comes with a receiver and loses it because its
// health is 0, Wolf comes without one and gets it with a maximum of 30, and an entity without a
// balance keeps what it was built with.
TEST_F(BattleSystemTest, OnlyABalanceWithHealthGetsAReceiver) {
    GameEntity* stone = World<DamageReceiver>("Stone", Balance("Stone", 0), 1);
    GameEntity* wolf = World("Wolf", Balance("Wolf", 30), 2);
    GameEntity* plain = World<DamageReceiver>("Plain", nullptr, 3);
    Frame();
    EXPECT_EQ(ReceiverOf(stone), nullptr) << "the template's receiver is destroyed";
    ASSERT_NE(ReceiverOf(wolf), nullptr);
    EXPECT_FLOAT_EQ(ReceiverOf(wolf)->Health().MaxValue(), 30.0f);
    EXPECT_FLOAT_EQ(ReceiverOf(wolf)->MetricHealth(), 30.0f);
    EXPECT_NE(ReceiverOf(plain), nullptr) << "no balance handler: left alone";
}

TEST_F(BattleSystemTest, AHitLowersHealthAndAnnouncesTheReducedDamage) {
    GameEntity* wolf = World("Wolf", Balance("Wolf", 30), 1);
    GameEntity* hunter = Attacker();
    BusProbe<BattleSystem::DamageReceived> received(Bus());
    std::vector<float> heard;
    ReceiverOf(wolf)->OnDamageReceived.Add([&](const AttackData& a, Engine::Transform* sender) {
        heard.push_back(a.DamageScores);
        EXPECT_EQ(sender, &hunter->GetTransform());
    });

    Hit(hunter, wolf, Attack(12.0f));
    // The health component appears with the first applied hit; until then the entity has none. It
    // then holds 30 - 12 = 18.
    ASSERT_NE(wolf->Get<HealthComponent>(), nullptr) << log.Dump();
    EXPECT_FLOAT_EQ(wolf->Get<HealthComponent>()->Health(), 18.0f);
    ASSERT_EQ(received.seen.size(), 1u);
    EXPECT_EQ(received.seen[0].Sender(), hunter);
    EXPECT_EQ(received.seen[0].Target(), wolf);
    EXPECT_FLOAT_EQ(received.seen[0].AttackData().DamageScores, 12.0f);
    EXPECT_EQ(heard, (std::vector<float>{12.0f}));

    // A hit reduced to 0: still announced with 0, nothing else.
    ReceiverOf(wolf)->Invul().SetIsActive(true);
    Hit(hunter, wolf, Attack(12.0f));
    ASSERT_NE(wolf->Get<HealthComponent>(), nullptr) << log.Dump();
    EXPECT_FLOAT_EQ(wolf->Get<HealthComponent>()->Health(), 18.0f);
    ASSERT_EQ(received.seen.size(), 2u);
    EXPECT_FLOAT_EQ(received.seen[1].AttackData().DamageScores, 0.0f);
    // The receiver's own event is not raised for a hit reduced to 0; only the bus message goes
    // out. A listener that must know of such hits has to use the bus.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

TEST_F(BattleSystemTest, TheFatalHitMarksRemovesHealthAnnouncesDeathThenTheHit) {
    GameEntity* wolf = World<BehaviourComponent>("Wolf", Balance("Wolf", 20), 7);
    GameEntity* hunter = Attacker();
    // A first wound creates the health component, with 15 left, and the save gives it a row.
    // Without that row the check for its removal at the end would prove nothing.
    Hit(hunter, wolf, Attack(5.0f));
    Save();
    ASSERT_EQ(Rows("HealthComponent", "GameId = 7"), 1);

    std::vector<std::string> trace;
    // These two events belong to GameEntity as a whole, not to the wolf, so the handlers filter by
    // component type. They write to the local trace and are removed right after the fatal hit.
    auto added = GameEntity::OnComponentAdded().Add([&](Patterns::ECS::AbstractComponent* c) {
        if (dynamic_cast<DeadComponent*>(c)) trace.push_back("dead marker");
    });
    auto removed = GameEntity::OnComponentRemoved().Add([&](Patterns::ECS::AbstractComponent* c) {
        if (dynamic_cast<HealthComponent*>(c)) trace.push_back("health removed");
    });
    BusProbe<BattleSystem::DamageReceiverDead> dead(Bus(), &trace, "dead message");
    ReceiverOf(wolf)->OnDie.Add([&](DamageReceiver*, Engine::Transform*) { trace.push_back("other death listener"); });
    BusProbe<BattleSystem::DamageReceived> received(Bus(), &trace, "hit message");

    Hit(hunter, wolf, Attack(50.0f));
    GameEntity::OnComponentAdded().Remove(added);
    GameEntity::OnComponentRemoved().Remove(removed);
    // The order is a contract for listeners: by the time the death is announced the entity already
    // carries the marker and has no health component, and the message about the hit comes last.
    EXPECT_EQ(trace, (std::vector<std::string>{"dead marker", "health removed", "dead message", "other death listener",
                                               "hit message"}));
    EXPECT_FLOAT_EQ(ReceiverOf(wolf)->MetricHealth(), 0.0f) << "50 on 15: the metric stops at 0";
    // The announced damage is not cut to the 15 health that was left.
    EXPECT_FLOAT_EQ(received.seen[0].AttackData().DamageScores, 50.0f);
    ASSERT_EQ(dead.seen.size(), 1u);
    EXPECT_EQ(dead.seen[0].Entity(), wolf);
    EXPECT_EQ(dead.seen[0].DamageReceiver(), ReceiverOf(wolf));
    EXPECT_EQ(dead.seen[0].Killer(), &hunter->GetTransform());
    EXPECT_EQ(wolf->Get<HealthComponent>(), nullptr);
    EXPECT_NE(wolf->Get<DeadComponent>(), nullptr);

    // A second hit on the dead: nothing at all.
    Hit(hunter, wolf, Attack(50.0f));
    EXPECT_EQ(received.seen.size(), 1u);
    EXPECT_EQ(dead.seen.size(), 1u);
    Save();
    // Death is saved as a swap of rows: the health row goes and a marker row takes its place,
    // which is what a restored entity is judged by.
    EXPECT_EQ(Rows("HealthComponent", "GameId = 7"), 0);
    EXPECT_EQ(Rows("DeadComponent", "GameId = 7"), 1);
}

TEST_F(BattleSystemTest, WhoCanTakeDamageFollowsHealthAndTheDeathMark) {
    GameEntity* bear = World<BehaviourComponent>("Bear", Balance("Bear", 20), 9);
    GameEntity* hunter = Attacker();
    EXPECT_FALSE(BattleSystem::IsActive(bear, nullptr)) << "no receiver";
    // A missing health component alone does not mean dead: an entity that was never hit has none
    // either, and only the marker tells the two apart.
    EXPECT_TRUE(ReceiverOf(bear)->IsActive()) << "untouched";
    Hit(hunter, bear, Attack(5.0f));
    EXPECT_TRUE(ReceiverOf(bear)->IsActive()) << "wounded";
    // 5 + 15 is exactly the maximum of 20, so reaching 0 without going below it already kills.
    Hit(hunter, bear, Attack(15.0f));
    EXPECT_FALSE(ReceiverOf(bear)->IsActive()) << "dead";
    Save();

    // Restored dead: no health component, the marker from its row.
    Restart();
    // Built again under the same id, 9, so that the saved rows find it. The attacker is made anew
    // below as well, since the earlier one belongs to the world before the restart.
    bear = World<BehaviourComponent>("Bear", Balance("Bear", 20), 9);
    Frame();
    ASSERT_NE(bear->Get<DeadComponent>(), nullptr);
    EXPECT_EQ(bear->Get<HealthComponent>(), nullptr);
    EXPECT_FALSE(ReceiverOf(bear)->IsActive()) << "restored dead";
    BusProbe<BattleSystem::DamageReceived> received(Bus());
    Hit(Attacker(), bear, Attack(5.0f));
    EXPECT_TRUE(received.seen.empty());
}

TEST_F(BattleSystemTest, AHitWithoutASenderIsLoggedAndIgnored) {
    GameEntity* wolf = World("Wolf", Balance("Wolf", 30), 1);
    BusProbe<BattleSystem::DamageReceived> received(Bus());
    Hit(nullptr, wolf, Attack(10.0f));
    // The same hit given straight to the battle system, past the receiver. Both ways in check the
    // sender, and each logs its own message.
    Battle()->ApplyDamage(nullptr, wolf, Attack(10.0f));
    EXPECT_TRUE(log.Has(LogLevel::Error, "[DamageReceiver] A hit without a sender on Wolf is ignored"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "[BattleSystem] A hit without a sender is ignored: Wolf"));
    // No health component means that neither hit was applied, not even in part.
    EXPECT_EQ(wolf->Get<HealthComponent>(), nullptr);
    EXPECT_TRUE(received.seen.empty());
}

TEST_F(BattleSystemTest, QueuedHitsAreDeliveredOnceOrWaitQuietlyForAReceiver) {
    GameEntity* wolf = World("Wolf", Balance("Wolf", 30), 1);
    GameEntity* post = World("Post", nullptr, 2);
    GameEntity* hunter = Attacker();
    for (GameEntity* target : {wolf, post}) {
        auto* queued = target->Create<BattleSystem::DamageComponent>();
        // Data and sender are filled in before AddModule, because adding the component is what
        // queues it: the count is 2 before a frame has run.
        queued->data = Attack(10.0f);
        queued->sender = hunter;
        target->AddModule(queued);
    }
    EXPECT_EQ(Battle()->QueuedCount(), 2u);
    // Cleared so that the check at the end covers just the five frames. A hit that waits for a
    // receiver is looked at again and must not fill the log meanwhile.
    log.Clear();
    Frames(5);
    // 30 - 10 = 20; a second delivery of the same component would leave 10.
    EXPECT_FLOAT_EQ(wolf->Get<HealthComponent>()->Health(), 20.0f) << "delivered once";
    EXPECT_EQ(wolf->Get<BattleSystem::DamageComponent>(), nullptr);
    EXPECT_NE(post->Get<BattleSystem::DamageComponent>(), nullptr) << "no receiver: it waits";
    EXPECT_EQ(Battle()->QueuedCount(), 1u);
    EXPECT_EQ(log.Messages().size(), 0u) << log.Dump();
}

TEST_F(BattleSystemTest, ABlockDrawsStaminaOnceAndRaisesOnBlockOncePerHit) {
    GameEntity* guard = World<Game::Character::Humanoid::StaminaModule>("Guard", Balance("Guard", 50), 1);
    GameEntity* hunter = Attacker();
    // Places the attacker in front of the guard, so that the block can meet the hit.
    hunter->GetTransform().SetPosition({0, 0, 3});
    auto* stamina = guard->Get<Game::Character::Humanoid::StaminaModule>();
    ReceiverOf(guard)->Block().SetIsActive(true);
    int blocks = 0;
    ReceiverOf(guard)->Block().OnBlock().Add([&](const AttackData&) { ++blocks; });

    Hit(hunter, guard, Attack(20.0f, 10.0f));
    // 100 - 10 = 90. The hit is looked at by both the battle system and the receiver, and a block
    // paid for in both places would leave 80.
    EXPECT_FLOAT_EQ(stamina->Stamina().Value(), 90.0f);
    EXPECT_EQ(blocks, 1);
    EXPECT_FLOAT_EQ(ReceiverOf(guard)->MetricHealth(), 50.0f);

    // Nothing applied this hit (the guard is dead): the receiver's own look pays nothing.
    ReceiverOf(guard)->Block().SetIsActive(false);
    Hit(hunter, guard, Attack(60.0f));
    ReceiverOf(guard)->Block().SetIsActive(true);
    Hit(hunter, guard, Attack(20.0f, 10.0f));
    EXPECT_FLOAT_EQ(stamina->Stamina().Value(), 90.0f);
    EXPECT_EQ(blocks, 1);
}

TEST_F(BattleSystemTest, AReceiverThatOutlivesTheBattleSystemNeverCallsIt) {
    GameEntity* wolf = World("Wolf", Balance("Wolf", 30), 1);
    runtime->DestroyImmediate(Battle());
    ASSERT_EQ(Battle(), nullptr);
    Hit(Attacker(), wolf, Attack(10.0f));
    // Neither the component nor the metric changes: with the system gone the receiver has to drop
    // the hit without applying any of it by itself.
    EXPECT_EQ(wolf->Get<HealthComponent>(), nullptr);
    EXPECT_FLOAT_EQ(ReceiverOf(wolf)->MetricHealth(), 30.0f);
}

// A player's hits: the target panel and the no-damage tip.
class PlayerHits : public CombatWorld {
protected:
    PlayerHits() {
        // The batch lasts until the constructor returns, so the panel's fields are all set and the
        // player is built while it is open.
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* object = Engine::SceneObject::Create("TargetInfo");
        panel = object->AddComponent<Game::UI::TargetInfoUIController>();
        panel->_panel = Engine::CreateChild(*object, "Panel");
        panel->_nameText = panel->_panel->AddComponent<Engine::Text>();
        Engine::SceneObject* bar = Engine::CreateChild(*panel->_panel, "Health");
        panel->_uiIndicator = bar->AddComponent<Game::UI::MetricUIIndicator>();
        panel->_uiIndicator->_displayText = bar->AddComponent<Engine::Text>();
        // The bar starts hidden, so finding it active later proves that a hit showed it.
        bar->SetActive(false);
        // The player has no balance, so the receiver given here is left in place.
        player = World<Game::Player::PlayerObject, DamageReceiver>("Player", nullptr, 100);
    }
    Game::UI::TargetInfoUIController* panel = nullptr;
    GameEntity* player = nullptr;
};

TEST_F(PlayerHits, ThePanelShowsTheTargetAndAWeakHitTellsThePlayer) {
    GameEntity* wolf = World("Wolf", Balance("Wolf", 30), 1);
    BusProbe<Game::CombatSystem::NoDamageEvent> tips(Bus());
    struct Case {
        float damage;
        bool tip;
    };
    // Damage of 1 still lowers health but already counts as too weak, just like 0, while 5 does
    // not.
    for (const Case c : {Case{5.0f, false}, Case{1.0f, true}, Case{0.0f, true}}) {
        // The probe keeps the tips of earlier cases, so each case compares with the count before
        // its own hit.
        const std::size_t before = tips.seen.size();
        Hit(player, wolf, Attack(c.damage));
        EXPECT_EQ(tips.seen.size(), before + (c.tip ? 1 : 0)) << c.damage;
    }
    ASSERT_FALSE(tips.seen.empty());
    EXPECT_EQ(tips.seen.back().EntityBalanceId(), "Wolf");
    EXPECT_EQ(tips.seen.back().Message(), "You cant do damage. Use other weapon.");
    EXPECT_EQ(panel->_nameText->GetText(), "WolfDisplay");
    EXPECT_TRUE(panel->_uiIndicator->Owner()->ActiveSelf());
    EXPECT_EQ(panel->_uiIndicator->LinkedMetric(), ReceiverOf(wolf)->_health);
    // The three hits take 5 + 1 + 0 from 30, which leaves 24, shown as 80 percent.
    EXPECT_EQ(panel->_uiIndicator->_displayText->GetText(), "80");

    // Hidden 3 seconds after the last hit.
    panel->SetActive(true);
    // 170 frames are 2.83 s and the panel must still be up; 20 more make 3.17 s, past the limit.
    Frames(170);
    EXPECT_TRUE(panel->_panel->ActiveSelf());
    Frames(20);
    EXPECT_FALSE(panel->_panel->ActiveSelf());
}

TEST_F(PlayerHits, AHitOnThePlayerByThePlayerShowsNothing) {
    BusProbe<Game::CombatSystem::NoDamageEvent> tips(Bus());
    // A marker text: if the panel took the player as its target, the name would replace it.
    panel->_nameText->SetText("-");
    // Damage of 0 from the player brings a tip on another target, so the silence here comes from
    // sender and target being the same entity.
    ReceiverOf(player)->SendDamage(player, Attack(0.0f), nullptr);
    EXPECT_TRUE(tips.seen.empty());
    EXPECT_EQ(panel->_nameText->GetText(), "-");
    EXPECT_FALSE(panel->_uiIndicator->Owner()->ActiveSelf());
}

}  // namespace
}  // namespace CombatTests
