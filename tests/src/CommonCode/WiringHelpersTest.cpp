// The small wiring components and the emission along a path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Portable/Extensions/ParticleSystemExtension.h"
#include "CommonCode/Portable/Helpers/AnimatorParameter.h"
#include "CommonCode/Portable/Helpers/BinaryCheck.h"
#include "CommonCode/Portable/Helpers/CheckNull.h"
#include "CommonCode/Portable/Helpers/ParticleForceHelper.h"
#include "CommonCode/Portable/Helpers/ParticleSystemHelper.h"
#include "CommonCode/Portable/Helpers/SetTextMesh.h"
#include "CommonCode/Portable/Helpers/SetUIText.h"
#include "CommonCode/Portable/Helpers/SimpleAgregator.h"
#include "CommonCode/Portable/Helpers/SliderUIHelper.h"
#include "CommonCode/Portable/Helpers/TimerHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scenes/Templates.h"
#include "support/EngineFixture.h"

using namespace Patterns::Portable::Helpers;
using Engine::SceneObject;

namespace {

// Adds nothing of its own. The engine fixture supplies the runtime, the captured log and the frame
// stepping used below.
class WiringHelpersTest : public Testing::EngineFixture {};

TEST_F(WiringHelpersTest, GatesRaiseOnTheirTests) {
    auto* check = SceneObject::Create("Gate")->AddComponent<BinaryCheck>();
    int raised = 0;
    check->OnInvoke.AddWired([&] { ++raised; });
    struct Case {
        bool state, given;
        int andRaises, xorRaises, matchRaises;
    };
    // Each row gives the stored state, the argument, and how often And, Xor and Match must raise.
    // For state true and argument false, And stays quiet, Xor raises once because the two differ,
    // and Match stays quiet for the same reason.
    for (const Case& c : {Case{true, true, 1, 0, 1}, Case{true, false, 0, 1, 0}, Case{false, true, 0, 1, 0},
                          Case{false, false, 0, 0, 1}}) {
        check->State = c.state;
        // The counter is reset before every call, so a raise from one gate cannot be credited to
        // the next.
        raised = 0;
        check->And(c.given);
        EXPECT_EQ(raised, c.andRaises) << c.state << c.given;
        raised = 0;
        check->Xor(c.given);
        EXPECT_EQ(raised, c.xorRaises) << c.state << c.given;
        raised = 0;
        check->Match(c.given);
        EXPECT_EQ(raised, c.matchRaises) << c.state << c.given;
    }

    auto* nullCheck = check->Owner()->AddComponent<CheckNull>();
    std::vector<bool> answers;
    nullCheck->OnInvoke.AddWired([&](bool b) { answers.push_back(b); });
    SceneObject* doomed = SceneObject::Create("Doomed");
    // The reference is not reset by hand. After the object is destroyed it has to read as null by
    // itself, which is what the second IsNull call tests.
    Engine::Ref<Engine::Object> held(doomed);
    nullCheck->IsNull(held);
    nullCheck->IsNotNull(held);
    runtime->DestroyImmediate(doomed);
    nullCheck->IsNull(held);
    nullCheck->IsNotNull(nullptr);
    // In call order: the living object is not null, it is "not null", the destroyed one is null,
    // and a plain nullptr is not "not null". The event is raised for false answers too.
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true, false}));
}

TEST_F(WiringHelpersTest, AgregatorReportsBelowOne) {
    auto* agregator = SceneObject::Create("Sum")->AddComponent<SimpleAgregator>();
    std::vector<bool> answers;
    agregator->OnInvoke.AddWired([&](bool b) { answers.push_back(b); });
    // The sum starts at zero, so 0.25 doubled gives 0.5. These values are exact in binary, which
    // allows the comparison without a tolerance.
    agregator->Agregate(0.25f);
    agregator->Multiply(2);
    EXPECT_EQ(agregator->Value(), 0.5f);
    agregator->Invoke();
    agregator->InvokeAnd(false);
    agregator->InvokeOr(false);
    // This brings the value to exactly 1, which no longer counts as below one, so the next Invoke
    // reports false.
    agregator->Agregate(0.5f);
    agregator->Invoke();
    agregator->InvokeOr(true);
    agregator->Clear();
    agregator->InvokeAnd(true);
    // At 0.5 the test is true: Invoke gives true, And with false gives false, Or with false gives
    // true. At 1 it is false: Invoke gives false, Or with true gives true. After Clear the value
    // is below one again, so And with true gives true.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true, false, true, true}));
}

TEST_F(WiringHelpersTest, TimerReportsStartAndOnceTheEndAfterItsTime) {
    auto* timer = SceneObject::Create("Timer")->AddComponent<TimerHelper>();
    timer->Time = 2.0f;
    std::vector<bool> states;
    timer->OnStateChanged.AddWired([&](bool b) { states.push_back(b); });
    Frames(5, 0.5f);  // not launched: nothing
    EXPECT_TRUE(states.empty());
    // The start is reported from within this call, before another frame runs.
    timer->Initialize();
    EXPECT_EQ(states, std::vector<bool>{true});
    // Four steps of 0.5 add up to exactly 2, and the timer ends only when more than its time has
    // passed. The next frame brings 2.5 and with it the end.
    Frames(4, 0.5f);  // exactly 2 s: not more than its time
    EXPECT_EQ(states, std::vector<bool>{true});
    Frame(0.5f);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    // Further frames must not repeat the end, since the timer is no longer launched.
    Frames(10, 0.5f);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_FALSE(timer->Timer.IsLaunched());
}

TEST_F(WiringHelpersTest, SliderValuesReachTheEventWhileEnabled) {
    SceneObject* object = SceneObject::Create("Volume");
    auto* slider = object->AddComponent<Engine::Slider>();
    // The slider has to be on the object first, because the helper looks for it while it is being
    // created.
    auto* helper = object->AddComponent<SliderUIHelper>();
    EXPECT_EQ(helper->_slider.Get(), slider);  // taken at creation
    std::vector<float> values;
    helper->Event.AddWired([&](float v) { values.push_back(v); });
    slider->SetValue(0.25f);
    helper->SetEnabled(false);
    slider->SetValue(0.5f);
    // Enabling again does not replay the 0.5 that was set in the meantime, and it connects the
    // helper only once: 0.75 arrives a single time.
    helper->SetEnabled(true);
    slider->SetValue(0.75f);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f}));
}

TEST_F(WiringHelpersTest, AnimatorParameterSetsItsBool) {
    SceneObject* model = SceneObject::Create("Model");
    auto* animator = model->AddComponent<Engine::Animator>();
    animator->AddBool("Open");
    SceneObject* child = Engine::CreateChild(*model, "Door");
    auto* parameter = child->AddComponent<AnimatorParameter>();
    // The parameter sits on the child and the animator on its parent, so Reset has to search
    // upwards to find it.
    parameter->Reset();
    parameter->Name = "Open";
    parameter->SetBool(true);
    EXPECT_TRUE(animator->GetBool("Open"));
    parameter->Animator = nullptr;
    // Without an animator the call changes nothing and leaves a warning that names the parameter.
    parameter->SetBool(false);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[AnimatorParameter] No animator to set \"Open\""));
}

TEST_F(WiringHelpersTest, TextSettersFormatTheirNumber) {
    SceneObject* object = SceneObject::Create("Label");
    auto* text = object->AddComponent<Engine::Text>();
    auto* setter = object->AddComponent<SetUIText>();
    setter->Reset();
    struct Case {
        const char* format;
        const char* shown;
    };
    // An empty format is treated like a bare placeholder, so the number still appears instead of
    // an empty label.
    for (const Case& c : {Case{"{0}", "3"}, Case{"", "3"}, Case{"x{0} left", "x3 left"}}) {
        setter->Format = c.format;
        setter->SetText(3);
        EXPECT_EQ(text->GetText(), c.shown) << c.format;
    }
    setter->Format = "{0} m";
    setter->SetText(2.5f);
    EXPECT_EQ(text->GetText(), "2.5 m");
    // Strings pass through the same format as numbers, giving "far m". Clear does not, or the
    // label would keep the " m".
    setter->SetText(std::string("far"));
    EXPECT_EQ(text->GetText(), "far m");
    setter->Clear();
    EXPECT_EQ(text->GetText(), "");

    auto* mesh = object->AddComponent<SetTextMesh>();
    // The second setter writes to the same label, which is assigned by hand here instead of being
    // found by Reset.
    mesh->_textMesh = text;
    mesh->SetText(7);
    EXPECT_EQ(text->GetText(), "7");
    mesh->DebugType();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "Text"));
    mesh->_textMesh = nullptr;
    mesh->SetText(8);  // no label: skipped
    EXPECT_EQ(text->GetText(), "7");
}

TEST_F(WiringHelpersTest, ParticleSwitches) {
    SceneObject* object = SceneObject::Create("Sparks");
    auto* system = object->AddComponent<Engine::ParticleSystem>();
    auto* field = object->AddComponent<Engine::ParticleForceField>();
    auto* force = object->AddComponent<ParticleForceHelper>();
    force->ForceField = field;
    // The field is switched through its end range: 50 when on, 0 when off.
    force->SetActive(true);
    EXPECT_EQ(field->endRange, 50.0f);
    force->SetActive(false);
    EXPECT_EQ(field->endRange, 0.0f);

    auto* helper = object->AddComponent<ParticleSystemHelper>();
    helper->Reset();
    // The inversed setter takes the opposite sense, so true turns emission off and the plain
    // setter below turns it on again.
    helper->SetEmitterInversed(true);
    EXPECT_FALSE(system->emissionEnabled);
    helper->SetEmitter(true);
    EXPECT_TRUE(system->emissionEnabled);
    helper->SetPause(false);
    EXPECT_TRUE(system->IsPlaying());
    // Pausing leaves the system in its stopped state, and that is the state the check asks for.
    helper->SetPause(true);
    EXPECT_TRUE(system->IsStopped());

    auto* collider = SceneObject::Create("Water")->AddComponent<Engine::BoxCollider>();
    auto list = std::make_shared<Patterns::Modularity::ScriptableModularSystem::ColliderList>("Waters");
    // An empty list still sets one trigger slot and puts null in it, so the collider of an earlier
    // call could not linger there.
    helper->SetTrigger(list);
    ASSERT_EQ(system->triggerColliders.size(), 1u);
    EXPECT_EQ(system->triggerColliders[0], nullptr);
    list->AddModule(Engine::Ref<Engine::Collider>(collider));
    helper->SetTrigger(list);
    EXPECT_EQ(system->triggerColliders[0], collider);
    // The cast names the overload that takes a single collider rather than a list. Null empties
    // the slot but keeps it.
    helper->SetTrigger(static_cast<Engine::Collider*>(nullptr));
    EXPECT_EQ(system->triggerColliders[0], nullptr);
}

// Both paths: 10 particles per unit over a path of length 1 along x.
TEST_F(WiringHelpersTest, EmissionAlongAPathEveryTenthOfAUnit) {
    using Extensions::ParticleSystemExtension;
    for (bool byDirection : {false, true}) {
        auto* system = SceneObject::Create("Trail")->AddComponent<Engine::ParticleSystem>();
        system->rateOverDistance = 10.0f;
        // Recording is switched on before the move, since the positions are read back only
        // afterwards.
        system->recordEmitPositions = true;
        system->GetTransform().SetPosition({2, 0, 0});
        if (byDirection)
            ParticleSystemExtension::MoveDirectionAndEmit(*system, {1, 0, 0});
        else
            ParticleSystemExtension::MoveAndEmit(*system, {3, 0, 0});
        const auto& at = system->EmitPositions();
        // Ten steps of 0.1 plus the starting point make 11 emissions, at 2.0, 2.1 and so on up to
        // 3.0. Both calls cover this path: one is given the direction (1, 0, 0), the other the
        // target (3, 0, 0).
        ASSERT_EQ(at.size(), 11u) << byDirection;
        for (std::size_t k = 0; k < at.size(); ++k)
            EXPECT_NEAR(at[k].x, 2.0f + 0.1f * static_cast<float>(k), 1e-5f) << byDirection << " " << k;
        // Emission points may differ by rounding, but the system itself must end on the exact
        // target.
        EXPECT_EQ(system->GetTransform().Position(), Engine::Vector3(3, 0, 0));
    }
}

TEST_F(WiringHelpersTest, EmissionWithoutARateIsOneStep) {
    using Extensions::ParticleSystemExtension;
    // A rate of zero or less gives no usable spacing between emissions, so the move is made in one
    // go whatever its length.
    for (float rate : {0.0f, -5.0f}) {
        auto* system = SceneObject::Create("Trail")->AddComponent<Engine::ParticleSystem>();
        system->rateOverDistance = rate;
        ParticleSystemExtension::MoveDirectionAndEmit(*system, {0, 0, 4});
        EXPECT_EQ(system->EmittedTotal(), 2) << rate;
        EXPECT_EQ(system->GetTransform().Position(), Engine::Vector3(0, 0, 4));
        // The direction call brought the total to 2 and this one adds a single emission, making 3.
        // The two calls therefore count differently without a rate, although they agree when there
        // is one.
        ParticleSystemExtension::MoveAndEmit(*system, {0, 0, 0});
        EXPECT_EQ(system->EmittedTotal(), 3) << rate;
        EXPECT_EQ(system->GetTransform().Position(), Engine::Vector3(0, 0, 0));
    }
}

}  // namespace
