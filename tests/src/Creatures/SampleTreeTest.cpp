// The sample behaviour tree over the sample creatures: what the root stands in as the creature's
// situation changes.
#include <gtest/gtest.h>

#include <string>

#include "../Combat/CombatWorld.h"
#include "CreatureBehaviourContent.h"
#include "CreatureSceneContent.h"
#include "CreatureWorld.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Drop/DropInteraction.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/Templates.h"

using namespace CreatureTests;
using Game::CombatSystem::DamageReceiver;

namespace {

class SampleTree : public CreatureWorld {
protected:
    SampleTree() : templates(*runtime) {
        ai->_behaviourTemplate = Content::Scenes::CreatureBehaviourContent::Build("CreatureBehaviour");
        Content::Scenes::CreatureSceneContent::RegisterTemplates(templates);
    }

    SmartAI* Place(const char* kind, Engine::Vector3 at) {
        Engine::SceneObject* object = templates.Instantiate(kind);
        object->GetTransform().SetPosition(at);
        Frame();
        return object->GetComponent<SmartAI>();
    }

    // The root's current state without the copy's suffix; "none" without one.
    static std::string RootState(SmartAI* creature) {
        auto* component = creature->Get<BehaviourComponent>();
        const auto& current = component && component->Behaviour() ? component->Behaviour()->CurrentState() : nullptr;
        if (!current) return "none";
        std::string name = current->Name();
        if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
        return name;
    }

    Engine::Templates templates;
};

TEST_F(SampleTree, ACalmCreatureTurnsTamableWhenHurtAndDiesWithItsBodyOffered) {
    SmartAI* rabbit = Place("Rabbit", {5.0f, 0.0f, 5.0f});
    Frames(5);
    EXPECT_EQ(RootState(rabbit), "Calm");

    auto* receiver = rabbit->Get<DamageReceiver>();
    receiver->SetMetricHealth(receiver->Health().MinValue() + 1.0f);  // below its tame health of 12
    Frames(2);
    EXPECT_EQ(RootState(rabbit), "Tamable");

    receiver->SetMetricHealth(receiver->Health().MinValue());
    Frames(2);
    EXPECT_EQ(RootState(rabbit), "Die");
    Engine::Collider* body = receiver->RigidCollider();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Owner()->Layer(), 29);

    receiver->SetMetricHealth(receiver->Health().MaxValue());  // the same object lives again
    Frames(2);
    EXPECT_NE(RootState(rabbit), "Die");
    EXPECT_EQ(body->Owner()->Layer(), 0);
}

TEST_F(SampleTree, AWolfWithATargetLeavesItsCalm) {
    SmartAI* prey = Place("Rabbit", {-5.0f, 0.0f, 0.0f});
    SmartAI* wolf = Place("Wolf", {-3.0f, 0.0f, 0.0f});
    Frames(3);
    ASSERT_NE(wolf->Target(), nullptr);
    wolf->Target()->SetTargetObject(prey);
    Frames(2);
    EXPECT_EQ(RootState(wolf), "Target");
    wolf->Target()->SetTargetObject(nullptr);
    Frames(2);
    EXPECT_NE(RootState(wolf), "Target") << "the parent ends with the loss of the target";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// The sample tree over the sample creatures with "IslandNorth" loaded: the wolf pack on its island, a
// crab and a rabbit beside the player on the home ground.
class SampleTreeOnTheIsland : public SampleTree {
protected:
    SampleTreeOnTheIsland() : scenes(*runtime) {
        scenes.AddScene("IslandNorth", [](Engine::Scene&) {
            Engine::SceneObject* ground = Engine::SceneObject::Create("IslandGround");
            ground->GetTransform().SetPosition({0.0f, -0.5f, 375.0f});
            ground->AddComponent<Engine::BoxCollider>()->SetSize({150.0f, 1.0f, 150.0f});
            ground->AddComponent<Engine::NavMeshSource>()->SetArea(Engine::NavMesh::WalkableArea);
            Content::Scenes::CreatureSceneContent::BuildIslandNorth({0.0f, 0.0f, 375.0f});
        });
    }
    Engine::SceneManager scenes;
};

TEST_F(SampleTreeOnTheIsland, TheSampleCreaturesAnswerThePlayer) {
    ASSERT_TRUE(scenes.LoadScene("IslandNorth", Engine::LoadSceneMode::Additive));
    Frames(3);
    EXPECT_EQ(runtime->FindObjectsOfType<SmartAI>().size(), 3u) << "the pack on its island";

    // A crab hit by the player neither fights nor runs: it keeps its calm (its run speed is 0).
    SmartAI* crab = Place("Crab", {4.0f, 0.0f, 4.0f});
    Frames(3);
    crab->Get<DamageReceiver>()->SendDamage(player, CombatTests::Attack(5.0f), nullptr);
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        ASSERT_EQ(RootState(crab), "Calm") << "frame " << frame;
    }

    // A rabbit whose health falls to its tame health stands in "Tamable" with the player beside it.
    player->GetTransform().SetPosition({-4.0f, 0.0f, -4.0f});
    SmartAI* rabbit = Place("Rabbit", {-3.0f, 0.0f, -4.0f});
    Frames(3);
    auto* receiver = rabbit->Get<DamageReceiver>();
    receiver->SetMetricHealth(receiver->Health().MinValue() + 1.0f);
    Frames(3);
    EXPECT_EQ(RootState(rabbit), "Tamable");

    // Killed, its body offers its drop once.
    receiver->SetMetricHealth(receiver->Health().MinValue());
    Frames(3);
    EXPECT_EQ(RootState(rabbit), "Die");
    auto* option = rabbit->Owner()->GetComponent<Game::Drop::DropInteraction>();
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->IsActive());
    option->Use();
    EXPECT_FALSE(option->IsActive()) << "used once";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << log.Dump();
}

}  // namespace
