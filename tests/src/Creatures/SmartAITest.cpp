// The creature entity: activation, and how it relays hits, death and processed drops.
#include <gtest/gtest.h>

#include "../Combat/CombatWorld.h"
#include "CreatureWorld.h"
#include "Game/Drop/DropModule.h"
#include "Game/UI/MetricUIIndicator.h"
#include "Game/UI/TargetInfoUIController.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Text.h"

using namespace CreatureTests;

namespace {

// Adds a target info panel to the creature world, so that a test can tell from the name text
// whether a hit was shown to the player.
class SmartAIEntity : public CreatureWorld {
protected:
    SmartAIEntity() {
        // The batch lasts until the constructor ends, so the panel and its texts are created and
        // wired together within it.
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* object = Engine::SceneObject::Create("TargetInfo");
        panel = object->AddComponent<Game::UI::TargetInfoUIController>();
        panel->_panel = Engine::CreateChild(*object, "Panel");
        panel->_nameText = panel->_panel->AddComponent<Engine::Text>();
        Engine::SceneObject* bar = Engine::CreateChild(*panel->_panel, "Health");
        panel->_uiIndicator = bar->AddComponent<Game::UI::MetricUIIndicator>();
        panel->_uiIndicator->_displayText = bar->AddComponent<Engine::Text>();
    }
    static Game::CombatSystem::DamageReceiver* Receiver(GameEntity* e) {
        return e->Get<Game::CombatSystem::DamageReceiver>();
    }
    Game::UI::TargetInfoUIController* panel = nullptr;
};

TEST_F(SmartAIEntity, OnlyThePlayersHitsNameTheCreature) {
    SmartAI* rabbit = Creature("Rabbit", 1);
    SmartAI* wolf = Creature("Wolf", 2, {20.0f, 0.0f, 0.0f});
    Frame();
    ASSERT_NE(Receiver(rabbit), nullptr);
    ASSERT_TRUE(Game::Player::PlayerObject::HasInstance());
    struct Case {
        const char* name;
        Engine::Transform* damager;
        bool named;
    };
    // The player's case passes the attack transform, not the transform of the player's own object;
    // the three cases differ in nothing but the damager.
    const Case cases[] = {{"a creature", &wolf->GetTransform(), false},
                          {"no damager", nullptr, false},
                          {"the player", player->AttackTransform(), true}};
    for (const Case& c : cases) {
        // The dash is a marker put back before each case: any other text afterwards means the
        // panel was written, whatever name it shows.
        panel->_nameText->SetText("-");
        // Raising the event directly runs the listeners to a hit without going through
        // SendDamage().
        Receiver(rabbit)->OnDamageReceived.Raise(CombatTests::Attack(1.0f), c.damager);
        EXPECT_EQ(panel->_nameText->GetText() != "-", c.named) << c.name;
    }
}

TEST_F(SmartAIEntity, DeathIsReportedAndLoggedOnlyWithAKiller) {
    SmartAI* rabbit = Creature("Rabbit", 1);
    SmartAI* wolf = Creature("Wolf", 2, {20.0f, 0.0f, 0.0f});
    Frame();
    int died = 0, destroyed = 0;
    rabbit->OnDieHandler.Add(rabbit, [&](SmartAI* e) {
        EXPECT_EQ(e, rabbit);
        ++died;
    });
    // This event is static and outlives the test, while the handler captures local counters by
    // reference. The token has to be removed at the end, or a later death would call into
    // variables that are gone.
    auto token =
        Game::Environment::EnvironmentObject::OnDestroyedEvent().Add([&](GameEntity* e, Engine::Transform* killer) {
            EXPECT_EQ(e, rabbit);
            EXPECT_EQ(killer, &wolf->GetTransform());
            ++destroyed;
        });
    // Without a killer the creature's own die handlers still run, but neither the shared destroyed
    // event nor the log line follows.
    Receiver(rabbit)->OnDie.Raise(Receiver(rabbit), nullptr);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(log.Count("Killed by"), 0);

    // The second raise brings died to 2 while destroyed goes from 0 to 1: each raise is relayed,
    // and the killer decides about the rest.
    Receiver(rabbit)->OnDie.Raise(Receiver(rabbit), &wolf->GetTransform());
    EXPECT_EQ(died, 2);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "SmartAI : Rabbit Killed by : Wolf"), 1) << log.Dump();
    EXPECT_TRUE(rabbit->Owner()->ActiveSelf()) << "the body stays";
    Game::Environment::EnvironmentObject::OnDestroyedEvent().Remove(token);
}

// (Its removal with the respawn timer is played end to end by the hunt session test.)
TEST_F(SmartAIEntity, AProcessedCarcassDropIsLeftToTheDestroySystem) {
    // The rabbit's whole health is one drop period: its body's drop is its carcass.
    SmartAI* rabbit = Creature("Rabbit", 1);
    Frame();
    ASSERT_NE(rabbit->Drop(), nullptr);
    int destroyHandlers = 0;
    rabbit->OnDestroyHandler.Add(rabbit, [&] { ++destroyHandlers; });
    // Held separately from the entity, so the body can still be checked after the drop has been
    // processed.
    const Engine::Ref<Engine::SceneObject> body(rabbit->Owner());
    rabbit->Drop()->OnDropProcessed.Raise();
    EXPECT_EQ(destroyHandlers, 1);
    EXPECT_TRUE(body->ActiveSelf()) << "not parked in the pool, where its respawn timer would be lost";
    // One more frame shows that the destroy handler is not raised again later.
    Frame();
    EXPECT_EQ(destroyHandlers, 1);
}

TEST_F(SmartAIEntity, EveryActivationInitializesAndClearsTheTarget) {
    SmartAI* rabbit = Creature("Rabbit", 1);
    Frame();
    std::vector<GameEntity*> targets;
    rabbit->Target()->OnTargetChanged.Add(rabbit, [&](GameEntity* e) { targets.push_back(e); });
    for (int i = 0; i < 2; ++i) {
        rabbit->Target()->SetTargetObject(player);
        // The creature is already active here. Emptying its balance makes a repeated
        // initialization visible, because only SetActive(true) stands between this line and the
        // check that it is filled again.
        rabbit->SetSourceBalance(nullptr);
        rabbit->SetActive(true);
        ASSERT_NE(rabbit->SourceBalance(), nullptr) << "initialized again";
        EXPECT_EQ(rabbit->Target()->TargetObject(), nullptr);
    }
    // Each round gives two changes, the player when set and null when activation clears it, so two
    // rounds give exactly four entries.
    EXPECT_EQ(targets, (std::vector<GameEntity*>{player, nullptr, player, nullptr}));

    // Deactivated: the object and the component are off, the agent too; a target module is made.
    SmartAI* crab = Creature("Crab", 2, {5.0f, 0.0f, 5.0f});
    // Removed first, so the target found after deactivation cannot be the old module.
    crab->Destroy<Modules::SmartAITarget>();
    crab->SetActive(false);
    EXPECT_FALSE(crab->Owner()->ActiveSelf());
    EXPECT_FALSE(crab->Enabled());
    EXPECT_NE(crab->Target(), nullptr);
    EXPECT_FALSE(crab->Move()->NavAgent()->Enabled());
    crab->SetActive(true);
    EXPECT_TRUE(crab->Move()->NavAgent()->Enabled());
    EXPECT_FLOAT_EQ(crab->Move()->NavAgent()->StoppingDistance(), 0.2f);
}

}  // namespace
