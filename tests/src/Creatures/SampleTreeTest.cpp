// The sample behaviour tree over the sample creatures: what the root stands in as the creature's
// situation changes.
#include <gtest/gtest.h>

#include <string>

#include "CreatureBehaviourContent.h"
#include "CreatureSceneContent.h"
#include "CreatureWorld.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Drop/DropInteraction.h"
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

}  // namespace
