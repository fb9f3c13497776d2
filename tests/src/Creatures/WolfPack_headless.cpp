// The sample tree over the sample wolf pack in the whole game: through the start-up into "GameScene"
// with the spawned player, "IslandNorth" loaded around the pack, and the player set down beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/ECS/Components/BehaviourComponent.h"
#include "Game/Creatures/SmartAI/Group/AIGroup.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITarget.h"
#include "Game/Creatures/SmartAI/SmartAI.h"
#include "engine/core/Runtime.h"
#include "support/StartUpFixture.h"

namespace {

using Game::Environment::SmartAI::SmartAI;
using Game::Environment::SmartAI::Group::AIGroup;
using Game::Environment::SmartAI::Modules::SmartAITarget;

class WolfPack : public Testing::StartUpFixture {
protected:
    // Name of the creature's current top-level state, or "none" when the component, its behaviour
    // or a current state is absent, so it can be polled before the tree has started.
    static std::string RootState(Patterns::ECS::GameEntity* creature) {
        auto* component = creature->Get<Game::Core::Development::Components::BehaviourComponent>();
        const auto& current = component && component->Behaviour() ? component->Behaviour()->CurrentState() : nullptr;
        if (!current) return "none";
        std::string name = current->Name();
        // Running states are copies whose names carry a suffix; cutting from there turns
        // "Target(Clone)" into "Target".
        if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
        return name;
    }

    // Searches the scene on each call and gives null until the island has brought the pack in,
    // which lets the test use it as a wait condition.
    AIGroup* Pack() const {
        for (auto* group : runtime->FindObjectsOfType<AIGroup>())
            if (group->Owner()->Name() == "WolfPack") return group;
        return nullptr;
    }
};

// The leader takes the player beside it as its target and attacks it; every mate copies the target.
TEST_F(WolfPack, ALeaderWhoseTargetIsThePlayerAttacksItAndItsMatesCopyTheTarget) {
    ASSERT_TRUE(IntoTheGame()) << log.Dump();
    ASSERT_TRUE(RunUntil([&] { return Loaded("IslandNorth") && Pack() && Pack()->Leader(); }, 600))
        << "the island and its pack" << log.Dump();
    // Gives the pack a few frames to settle before the check that no wolf has a target yet.
    Frames(10);
    AIGroup* pack = Pack();
    auto* leader = pack->Leader();
    auto* player = Game::Player::PlayerObject::Instance();
    ASSERT_NE(player, nullptr);
    auto* health = player->DamageReceiver();
    ASSERT_NE(health, nullptr);
    // Read before the player is moved, so any later drop comes from the encounter.
    const float full = health->MetricHealth();
    for (const auto& wolf : pack->Grouped()) {
        ASSERT_TRUE(wolf);
        EXPECT_EQ(wolf->Get<SmartAITarget>()->TargetObject(), nullptr) << "calm before the player comes";
    }

    // Beside the leader, within its reaction radius and out of the other wolves' way.
    const Engine::Vector3 at = leader->GetTransform().Position() + Engine::Vector3(3.0f, 0.0f, -3.0f);
    // The offset of 3 on two axes puts the player about 4.2 units from the leader; the extra 0.5
    // sets it down slightly above that height.
    player->GetTransform().SetPosition(at + Engine::Vector3(0.0f, 0.5f, 0.0f));
    // Failures logged while starting up and loading are left out; the final comparison covers just
    // the encounter.
    const int failuresBefore = log.Failures();

    auto* leaderTarget = leader->Get<SmartAITarget>();
    // 120 steps of 1/60 s allow 2 s for the leader's search.
    ASSERT_TRUE(RunUntil([&] { return leaderTarget->TargetObject() == player; }, 120, 1.0f / 60.0f))
        << "the leader's search finds the player; target: "
        << (leaderTarget->TargetObject() ? leaderTarget->TargetObject()->Owner()->Name() : std::string("none"));
    ASSERT_TRUE(RunUntil(
        [&] {
            // One missing wolf or one with another target fails the whole condition, so the wait
            // ends only when the leader and all mates agree in the same frame.
            for (const auto& wolf : pack->Grouped())
                if (!wolf || wolf->Get<SmartAITarget>()->TargetObject() != player) return false;
            return true;
        },
        120, 1.0f / 60.0f))
        << "the mates copy the leader's target";
    EXPECT_TRUE(RunUntil([&] { return RootState(leader) == "Target"; }, 60, 1.0f / 60.0f)) << RootState(leader);
    // 1200 steps of 1/60 s are the 20 s named in the message: time to approach and bite. Any loss
    // of health counts, whatever its size.
    EXPECT_TRUE(RunUntil([&] { return health->MetricHealth() < full; }, 1200, 1.0f / 60.0f))
        << "no bite in 20 s; the leader stands in " << RootState(leader);
    // Checked again after the fight, because a mate that copied the target once could still have
    // dropped it since.
    for (const auto& wolf : pack->Grouped())
        EXPECT_EQ(wolf->Get<SmartAITarget>()->TargetObject(), player) << "the target holds";
    EXPECT_EQ(log.Failures(), failuresBefore) << log.Dump();
}

}  // namespace
