// The composite option and its members, the entity option with a bound action, and the timed use of
// the interaction core: one use at a time, immediate options, a use cancelled by another option.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/Interaction/CompositeInteractionModule.h"
#include "Game/Core/Interaction/InteractionComponent.h"
#include "Game/Core/Interaction/InteractionController.h"
#include "Game/Core/Interaction/InteractionObject.h"
#include "Game/Core/Interaction/InteractionTriggerModule.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Vector3;
using Game::Interaction::CompositeInteractionModule;
using Game::Interaction::InteractableModule;
using Game::Interaction::InteractionComponent;
using Game::Interaction::InteractionController;
using Game::Interaction::InteractionProgressController;

class Option : public Game::Interaction::InteractionObject<Engine::Component> {
public:
    bool active = true;
    float time = 0.0f;
    int uses = 0;
    std::string label = "Use";
    bool IsActive() override { return active && InteractionObject::IsActive(); }
    float InteractTime() override { return time; }
    std::string MenuName() override { return label; }
    void Use() override { ++uses; }
};

class Interactions : public Testing::EngineFixture {
protected:
    Interactions() {
        controller = Engine::SceneObject::Create("Interaction")->AddComponent<InteractionController>();
        Engine::SceneObject::Create("InteractionTrigger")->AddComponent<Game::Interaction::InteractionTriggerModule>();
        InteractionProgressController::OnInteractionProgress().Add([this](float p) { progress.push_back(p); });
        InteractionProgressController::OnInteractionComplete().Add([this] { ++completed; });
    }
    ~Interactions() override {
        InteractionProgressController::OnInteractionProgress().Clear();
        InteractionProgressController::OnInteractionComplete().Clear();
    }

    bool Registered(const InteractableModule* option) const {
        for (const auto& entry : controller->InteractableList().Modules())
            if (entry.Get() == option) return true;
        return false;
    }
    Option* AddOption(Engine::SceneObject& object, float time = 0.0f) {
        auto* option = object.AddComponent<Option>();
        option->time = time;
        return option;
    }

    InteractionController* controller = nullptr;
    std::vector<float> progress;
    int completed = 0;
};

TEST_F(Interactions, MembersJoinTheCompositeWhicheverIsCreatedFirst) {
    // Composite first, then an option; and an option first, then the composite.
    Engine::SceneObject* bench = Engine::SceneObject::Create("Bench");
    auto* composite = bench->AddComponent<CompositeInteractionModule>();
    Option* open = AddOption(*bench);
    Engine::SceneObject* plot = Engine::SceneObject::Create("Plot");
    Option* plant = AddOption(*plot);
    auto* plotComposite = plot->AddComponent<CompositeInteractionModule>();

    for (auto [c, member] : {std::pair{composite, open}, std::pair{plotComposite, plant}}) {
        ASSERT_EQ(c->Modules().size(), 1u);
        EXPECT_EQ(c->Modules()[0].Get(), member);
        // Members are hidden: disabled, out of the registry, composite to the selection.
        EXPECT_FALSE(member->Enabled());
        EXPECT_TRUE(member->IsComposite());
        EXPECT_FALSE(Registered(member));
        EXPECT_TRUE(Registered(c));
        EXPECT_FALSE(c->IsComposite());
    }
    // An option added later joins the same way; the composite never joins itself, nor twice.
    Option* take = AddOption(*bench);
    composite->AddModule(open);
    composite->AddModule(composite);
    EXPECT_EQ(composite->Modules().size(), 2u);
    EXPECT_EQ(composite->ActiveCount(), 2);
    // Released members are options of their own again.
    composite->RemoveModule(take);
    EXPECT_TRUE(take->Enabled());
    EXPECT_TRUE(Registered(take));
    // Find: every other option of the object, each disabled.
    composite->Find();
    EXPECT_EQ(composite->Modules().size(), 2u);
    EXPECT_FALSE(take->Enabled());
}

TEST_F(Interactions, ACompositeAnswersForItsMembers) {
    Engine::SceneObject* bench = Engine::SceneObject::Create("Bench");
    auto* composite = bench->AddComponent<CompositeInteractionModule>();
    Option* first = AddOption(*bench, 0.75f);
    Option* second = AddOption(*bench, 2.0f);
    EXPECT_FLOAT_EQ(composite->InteractTime(), 0.75f);
    EXPECT_EQ(composite->MenuName(), "");
    composite->Use();
    EXPECT_EQ(first->uses, 1);
    EXPECT_EQ(second->uses, 0);
    EXPECT_THROW(composite->SetIsActive(true), std::logic_error);

    // Active while one member is; all inactive, or the composite disabled, is no candidate.
    first->active = false;
    EXPECT_TRUE(composite->IsActive());
    ASSERT_TRUE(composite->GetAllActive().has_value());
    EXPECT_EQ(*composite->GetAllActive(), std::vector<InteractableModule*>{second});
    second->active = false;
    EXPECT_FALSE(composite->IsActive());
    second->active = true;
    composite->SetEnabled(false);
    EXPECT_FALSE(composite->IsActive());
    composite->SetActive();
    EXPECT_TRUE(composite->IsActive());

    // A destroyed member: one call logs and purges, the next answers.
    Engine::Runtime::Current().DestroyImmediate(second);
    EXPECT_FALSE(composite->GetAllActive().has_value());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "InteractableManagerModule Null Module Bench"));
    first->active = true;
    ASSERT_TRUE(composite->GetAllActive().has_value());
    EXPECT_EQ(*composite->GetAllActive(), std::vector<InteractableModule*>{first});
}

TEST_F(Interactions, AnEntityOptionUsesItsBoundAction) {
    Engine::SceneObject* chest = Engine::SceneObject::Create("Chest");
    auto* entity = chest->AddComponent<Patterns::ECS::GameEntity>();
    auto* option = chest->AddComponent<InteractionComponent>();
    EXPECT_FLOAT_EQ(option->InteractTime(), 0.3f);
    EXPECT_EQ(option->MenuName(), "Use");
    option->Use();  // nothing bound: nothing happens
    std::vector<Patterns::ECS::GameEntity*> calls;
    option->SetAction(entity, [&](Patterns::ECS::GameEntity* e) { calls.push_back(e); });
    option->Use();
    EXPECT_EQ(option->Entity(), entity);
    option->SetAction(entity, [&](Patterns::ECS::GameEntity*) { calls.push_back(nullptr); });
    option->Use();
    EXPECT_EQ(calls, (std::vector<Patterns::ECS::GameEntity*>{entity, nullptr}));
    // An owner of another type reads as none.
    option->Initialize(chest->GetComponent<Engine::Transform>());
    EXPECT_EQ(option->Entity(), nullptr);
}

TEST_F(Interactions, AnImmediateOptionIsUsedInThePressFrame) {
    Option* lever = AddOption(*Engine::SceneObject::Create("Lever"));
    Frame();
    controller->Use(lever);
    EXPECT_EQ(lever->uses, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.0f}));  // the start's reset and the end's
    EXPECT_FALSE(Game::Interaction::InteractionUsingController::IsRunning());
}

TEST_F(Interactions, AnotherOptionCancelsTheRunningUse) {
    Option* a = AddOption(*Engine::SceneObject::Create("A"), 1.0f);
    Option* b = AddOption(*Engine::SceneObject::Create("B"), 0.5f);
    Frame();
    controller->Use(a);
    Frames(30);
    EXPECT_EQ(controller->UseController().LastInteractionObject(), a);
    progress.clear();
    controller->Use(b);
    EXPECT_EQ(progress.front(), 0.0f);
    Frames(40);
    EXPECT_EQ(a->uses, 0);
    EXPECT_EQ(b->uses, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(controller->UseController().LastInteractionObject(), nullptr);
    // Switched off during the wait: the use breaks.
    a->active = true;
    controller->Use(a);
    Frames(10);
    a->active = false;
    Frames(70);
    EXPECT_EQ(a->uses, 0);
    EXPECT_TRUE(log.Has("[ScreenUseController] Interaction BREAK A"));
}

}  // namespace
