// Used-up world objects: who is marked for removal and when, the dissolve, and what removal leaves in
// the slot file.
#include <gtest/gtest.h>

#include "CombatWorld.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/ECS/Components/BehaviourComponent.h"
#include "Game/Core/ECS/Components/DestroyComponent.h"
#include "Game/Core/ECS/Components/DissolveComponent.h"
#include "Game/Core/ECS/Components/HealthComponent.h"
#include "Game/Core/ECS/Components/TameComponent.h"
#include "Game/Core/ECS/Components/TransformComponent.h"
#include "Game/Core/ECS/Systems/DropSystem.h"
#include "Game/Environment/Effector/DissolveEffector.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace CombatTests {
namespace {

using namespace Game::Core::Development::Components;
using Game::Core::Development::Systems::DropSystem;
using Game::Environment::Effector::DissolveEffector;

class Removal : public CombatWorld {
protected:
    // 1000 is far above the 10 health used here, and the world's armour table is empty, so one hit
    // kills. Each call spawns another attacker.
    void Kill(GameEntity* target) { Hit(Attacker(), target, Attack(1000.0f)); }
    // CombatWorld adds no DropSystem, so the test pushes the message itself to report a finished
    // drop.
    void Dropped(GameEntity* entity) {
        DropSystem::DropProcessedEvent e(entity);
        Bus().PushEvent(e);
    }
    static bool Marked(GameEntity* e) { return e->Get<DestroyComponent>() != nullptr; }
    // A drawn object with its dissolve effector set up as a template would have it.
    template <class... Parts>
    GameEntity* Drawn(const std::string& name, std::shared_ptr<SourceBalance> balance, std::int32_t id) {
        // World() opens a batch of its own inside this one. The outer batch also covers the
        // renderer and the effector, so they are added together with the entity.
        Engine::Runtime::Batch batch(*runtime);
        GameEntity* e = World<Parts...>(name, std::move(balance), id);
        e->Owner()->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(
            {std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"), "Bark")});
        e->Owner()->AddComponent<DissolveEffector>()->Reset();
        return e;
    }
};

TEST_F(Removal, WhoIsMarkedAtDeathAndAfterADrop) {
    GameEntity* tree = World("Tree", Balance("Tree", 10), 1);
    GameEntity* deer = World<BehaviourComponent>("Deer", Balance("Deer", 10, 10.0f), 2);
    GameEntity* player = World<Game::Player::PlayerObject>("Player", Balance("Player", 10), 3);
    GameEntity* ghost = World("Ghost", nullptr, 4);
    for (GameEntity* e : {tree, deer, player}) Kill(e);
    // Without a balance the ghost is not killed by a hit. The death marker is added by hand to
    // show that death alone does not lead to removal.
    ghost->CreateAndAdd<BattleSystem::DeadComponent>();

    // No Frame() has run since the kills, so the mark has to be set while the death is being
    // handled.
    EXPECT_TRUE(Marked(tree)) << "a world object at its death";
    EXPECT_FALSE(Marked(deer)) << "a creature waits for its carcass drop";
    EXPECT_FALSE(Marked(player)) << "never the player";
    EXPECT_FALSE(Marked(ghost)) << "no balance handler";

    Dropped(deer);
    EXPECT_TRUE(Marked(deer)) << "its one drop equals its health";

    // Berry has 0 health and the default drop period of -1, and goes with its first drop. Bush has
    // 10 health and a period of 5, so one drop does not use it up.
    GameEntity* berry = World("Berry", Balance("Berry", 0), 5);
    GameEntity* bush = World("Bush", Balance("Bush", 10, 5.0f), 6);
    Dropped(berry);
    Dropped(bush);
    EXPECT_TRUE(Marked(berry)) << "a pick-up source";
    EXPECT_FALSE(Marked(bush)) << "a periodic drop";
}

TEST_F(Removal, ADissolveAtSixtyFramesPerSecondEndsOnItsFrame138AndTheObjectGoes) {
    GameEntity* tree = Drawn("Tree", Balance("Tree", 10), 1);
    // The raw pointer cannot tell that the object is gone. The Ref turns false on destruction, so
    // the loop tests it before each access.
    Engine::Ref<GameEntity> alive(tree);
    auto* effector = tree->Owner()->GetComponent<DissolveEffector>();
    BusProbe<DestroySystem::ResetEntity> resets(Bus());
    Kill(tree);
    ASSERT_NE(tree->Get<DissolveComponent>(), nullptr);

    int frames = 0;
    // The limit of 200 keeps a dissolve that never ends from hanging the test. 138 frames at 60
    // per second are 2.3 seconds.
    while (alive && alive->Get<DissolveComponent>() && frames < 200) {
        Frame();
        ++frames;
        // One frame before the end the cutoff is already above 0.89, yet no removal has been
        // announced.
        if (frames == 137) {
            EXPECT_GT(effector->_instancedMaterails[0]->GetFloat(DissolveEffector::CUTOFF_VALUE), 0.89f);
            EXPECT_EQ(resets.seen.size(), 0u);
        }
    }
    EXPECT_EQ(frames, 138);
    EXPECT_EQ(resets.seen.size(), 1u) << "removed in the frame the dissolve ended";
    EXPECT_FALSE(alive) << "the object is destroyed";
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

TEST_F(Removal, WithoutAnEffectorTheObjectGoesAtTheNextRunAndOnlyOnce) {
    GameEntity* rock = World("Rock", Balance("Rock", 10), 1);
    Engine::Ref<GameEntity> alive(rock);
    BusProbe<DestroySystem::ResetEntity> resets(Bus());
    Kill(rock);
    EXPECT_EQ(rock->Get<DissolveComponent>(), nullptr) << "no effector: unlisted at once";
    // Announcing the same component again queues the entity twice, hence the 2 pending. The single
    // run that follows must clear both entries but destroy and report the object once.
    rock->AddModule(rock->Get<DestroyComponent>());  // the marker announced twice
    EXPECT_EQ(runner->GetSystem<DestroySystem>()->PendingCount(), 2u);
    Frame();
    EXPECT_FALSE(alive);
    EXPECT_EQ(resets.seen.size(), 1u);
    EXPECT_EQ(runner->GetSystem<DestroySystem>()->PendingCount(), 0u);
    // Two more frames would expose a late second removal.
    Frames(2);
    EXPECT_EQ(resets.seen.size(), 1u);
}

TEST_F(Removal, ATamedCreatureLeavesNoRowsAnUntamedOneItsLastState) {
    GameEntity* pet =
        World<BehaviourComponent, TameComponent, TransformComponent>("Pet", Balance("Pet", 10, 10.0f), 11);
    GameEntity* boar = World<BehaviourComponent, TransformComponent>("Boar", Balance("Boar", 10, 10.0f), 12);
    for (GameEntity* e : {pet, boar}) {
        // 4 of 10 health leaves the creature alive, so the save below writes a living state.
        Hit(Attacker(), e, Attack(4.0f));
        Save();
        // The rows must exist first, or finding none at the end would prove nothing about the
        // removal.
        ASSERT_EQ(Rows("HealthComponent", "GameId = " + std::to_string(e == pet ? 11 : 12)), 1);
        Kill(e);
        // Death alone does not mark a creature. The drop does, because its period of 10 equals its
        // health.
        Dropped(e);
    }
    Frame();
    Frame();
    Save();
    for (const char* table : {"TameComponent", "TransformComponent", "HealthComponent", "DeadComponent"})
        EXPECT_EQ(Rows(table, "GameId = 11"), 0) << table;
    EXPECT_EQ(Rows("TransformComponent", "GameId = 12"), 1) << "written on the way out";
    // The boar is removed after its death, yet the slot must not record it as dead.
    EXPECT_EQ(Rows("DeadComponent", "GameId = 12"), 0);
}

}  // namespace
}  // namespace CombatTests
