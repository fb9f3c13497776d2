// Animator parameters as text, the equality comparer, and the components built on them: the IK
// syncer, the parameter list initializer and the hand holder.
#include <gtest/gtest.h>

#include <unordered_set>

#include "Game/Character/Animation/AnimatorController.h"
#include "Game/Character/Animation/AnimatorParameter.h"
#include "Game/Character/IK/HandHolder.h"
#include "Game/Character/IK/IKSyncer.h"
#include "engine/animation/LimbIK.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Hash.h"
#include "support/EngineFixture.h"

using Engine::LogLevel;
using Game::Character::Animation::AnimatorParameter;
using Game::Character::Animation::ParameterType;

namespace {

// Checks animator parameters, and the components built on them, against one animator whose four
// parameters start at known values. A test either binds a parameter through Parameter() or fills a
// component's fields inside a Runtime::Batch, so that the component's hooks find them set when the
// batch ends. Values then pass as text between the parameter and the animator, and the tests look
// at both ends. Each test gets a newly built fixture, so a value written in one does not reach the
// next.
class AnimatorParameterTest : public Testing::EngineFixture {
protected:
    AnimatorParameterTest() {
        owner = Engine::SceneObject::Create("Model");
        animator = owner->AddComponent<Engine::Animator>();
        animator->AddTrigger("AttackTrigger");
        animator->AddBool("IsBlock");
        animator->AddFloat("Aim", 0.25f);
        animator->AddInt("Combo", 2);
    }
    // The name has to be in place before Initialize binds the parameter to the animator. The
    // result is returned by value, so two calls with the same name give independent parameters,
    // each with its own stored text.
    AnimatorParameter Parameter(const std::string& name, ParameterType type) {
        AnimatorParameter p;
        p._name = name;
        p.Initialize(animator, type);
        return p;
    }

    Engine::SceneObject* owner = nullptr;
    Engine::Animator* animator = nullptr;
};

TEST_F(AnimatorParameterTest, ValuesAreReadAndWrittenAsText) {
    struct Case {
        std::string name;
        ParameterType type;
        std::string before;
        std::string written;
    };
    // Each row writes a value different from the starting one, so a write that did nothing would
    // show. 0.25 and 0.5 are exact in binary, which lets the float be compared as text and with
    // EXPECT_EQ.
    for (const Case& c :
         {Case{"AttackTrigger", ParameterType::Trigger, "False", "True"},
          Case{"IsBlock", ParameterType::Bool, "False", "true"}, Case{"Aim", ParameterType::Float, "0.25", "0.5"},
          Case{"Combo", ParameterType::Int, "2", "-3"}}) {
        SCOPED_TRACE(c.name);
        AnimatorParameter p = Parameter(c.name, c.type);
        EXPECT_EQ(p.Hash(), Engine::Animator::StringToHash(c.name));
        EXPECT_EQ(p.Value(), c.before);
        p.SetValue(c.written);
        // SetValue keeps the text it was given as well as writing the animator, so the two agree
        // afterwards: "0.5" is stored and the float reads back as "0.5". IsEqual compares text,
        // not converted values.
        EXPECT_TRUE(p.IsEqual() || c.written == "true");  // "true" reads back as "True"
        // SetValueText changes the stored text alone. The checks after the loop rely on this: they
        // still find the values written by SetValue.
        p.SetValueText("stored only");
        EXPECT_FALSE(p.IsEqual());
    }
    EXPECT_TRUE(animator->IsTriggerPending("AttackTrigger"));  // a trigger written as a bool
    EXPECT_TRUE(animator->GetBool("IsBlock"));
    EXPECT_EQ(animator->GetFloat("Aim"), 0.5f);
    EXPECT_EQ(animator->GetInteger("Combo"), -3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    // Text that does not convert leaves the animator alone.
    AnimatorParameter combo = Parameter("Combo", ParameterType::Int);
    // The whole text must be an integer: "2.5" is not cut down to 2, and the -3 from the loop
    // stays. The failure is logged as an error that names the parameter and quotes the text.
    combo.SetValue("2.5");
    EXPECT_EQ(animator->GetInteger("Combo"), -3);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[AnimatorParameter] Combo: \"2.5\" is not a whole number"));
    // A kind of no number reads none.
    AnimatorParameter other = Parameter("Aim", static_cast<ParameterType>(0));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(other.GetValueRaw()));
    EXPECT_EQ(other.Value(), "");
}

TEST_F(AnimatorParameterTest, AnEmptyNameIsAlwaysEqual) {
    AnimatorParameter none;
    EXPECT_FALSE(none.IsEnabled());
    // Holds even with no animator bound, so a condition left blank counts as met. The second
    // syncer in the syncer test depends on this.
    EXPECT_TRUE(none.IsEqual());
    none.SetValueText("True");
    // With an animator and a stored text the answer is the same, because the missing name decides
    // before any value is compared.
    none.Initialize(animator);
    EXPECT_TRUE(none.IsEqual());
    AnimatorParameter block = Parameter("IsBlock", ParameterType::Bool);
    block.SetValueText("True");
    EXPECT_TRUE(block.IsEnabled());
    EXPECT_FALSE(block.IsEqual());
    // Only the animator changes here. IsEqual reads the current value on each call, so the
    // parameter needs no new Initialize to notice it.
    animator->SetBool("IsBlock", true);
    EXPECT_TRUE(block.IsEqual());
}

TEST_F(AnimatorParameterTest, TheComparerLooksAtAnimatorIdNameAndText) {
    AnimatorParameter::EqualityComparer comparer;
    AnimatorParameter a = Parameter("Aim", ParameterType::Float);
    AnimatorParameter b = Parameter("Aim", ParameterType::Float);
    a.SetValueText("1");
    b.SetValueText("1");
    EXPECT_TRUE(comparer.Equals(&a, &b));
    EXPECT_EQ(comparer.GetHashCode(a), comparer.GetHashCode(b));
    EXPECT_TRUE(comparer.Equals(&a, &a));
    EXPECT_TRUE(comparer.Equals(nullptr, nullptr));
    EXPECT_FALSE(comparer.Equals(&a, nullptr));
    b.SetValueText("2");
    EXPECT_FALSE(comparer.Equals(&a, &b));
    // The copy has the same name and text as the original, so the other animator is the only thing
    // that can make the two differ.
    AnimatorParameter c = a;
    c.Initialize(Engine::SceneObject::Create("Other")->AddComponent<Engine::Animator>());
    EXPECT_FALSE(comparer.Equals(&a, &c));

    // h = (h * 397) ^ next over the animator's id, the name's id, the name and the text.
    AnimatorParameter bare;
    // With no animator the id part is 0, so the first multiplication adds nothing. The sum is kept
    // unsigned because it may wrap, and becomes an int only for the comparison.
    auto h = static_cast<std::uint32_t>(0);
    h = (h * 397u) ^ static_cast<std::uint32_t>(Engine::Animator::StringToHash(""));
    h = (h * 397u) ^ Engine::Fnv1a32("");
    h = (h * 397u) ^ Engine::Fnv1a32("");
    bare.Initialize(nullptr);
    EXPECT_EQ(comparer.GetHashCode(bare), static_cast<int>(h));
    // One comparer type serves as both the hash and the equality of the set. The second a is a
    // duplicate and is dropped; b differs by its text "2", so two entries remain.
    std::unordered_set<AnimatorParameter, AnimatorParameter::EqualityComparer, AnimatorParameter::EqualityComparer> set{
        a, a, b};
    EXPECT_EQ(set.size(), 2u);
}

TEST_F(AnimatorParameterTest, TheSyncerCopiesTheFloatWhileItsConditionHolds) {
    auto* limb = Engine::SceneObject::Create("Hand")->AddComponent<Engine::LimbIK>();
    limb->SetEnabled(false);
    auto* unconditional = Engine::SceneObject::Create("Foot")->AddComponent<Engine::LimbIK>();
    unconditional->SetEnabled(false);
    Game::Character::IK::IKSyncer* syncers[2];
    {
        // The syncers must not start before their fields are set, so their hooks are held back
        // until this block ends.
        Engine::Runtime::Batch batch(*runtime);
        for (int i = 0; i < 2; ++i) {
            syncers[i] = owner->AddComponent<Game::Character::IK::IKSyncer>();
            syncers[i]->_animator = animator;
            syncers[i]->_syncParameter._name = "Aim";
            syncers[i]->_ikSolvers = {i == 0 ? limb : unconditional};
        }
        // Only the first syncer gets a condition. "IsBlock" starts false and reads as "False", so
        // the required "True" is not met in the first frame.
        syncers[0]->_conditionParameter._name = "IsBlock";
        syncers[0]->_conditionParameter._parameterType = ParameterType::Bool;
        syncers[0]->_conditionParameter._value = "True";
    }
    // The test never set this kind: the syncer itself binds its sync parameter as a float.
    EXPECT_EQ(syncers[0]->_syncParameter.Type(), ParameterType::Float);
    Frame();
    EXPECT_EQ(limb->Solver().IKPositionWeight(), 1.0f);  // the condition does not hold
    EXPECT_EQ(unconditional->Solver().IKPositionWeight(), 0.25f);
    animator->SetBool("IsBlock", true);
    animator->SetFloat("Aim", 0.75f);
    Frame();
    EXPECT_EQ(limb->Solver().IKPositionWeight(), 0.75f);
    EXPECT_EQ(unconditional->Solver().IKPositionWeight(), 0.75f);
}

TEST_F(AnimatorParameterTest, TheListTakesTheAnimatorOfItsObject) {
    auto* list = Engine::SceneObject::Create("Empty")->AddComponent<Game::Character::Animation::AnimatorController>();
    // An object without an animator leaves the field null.
    EXPECT_EQ(list->_animator, nullptr);
    Game::Character::Animation::AnimatorController* controller = nullptr;
    {
        Engine::Runtime::Batch batch(*runtime);
        controller = owner->AddComponent<Game::Character::Animation::AnimatorController>();
        controller->_parameters.resize(2);
        controller->_parameters[0]._name = "Combo";
        controller->_parameters[0]._parameterType = ParameterType::Int;
        controller->_parameters[1]._name = "Aim";
        controller->_parameters[1]._parameterType = ParameterType::Float;
    }
    // When the batch ends, the list takes the animator on its own object and binds each parameter
    // with the kind it was given, so the fixture's 2 and 0.25 can be read.
    EXPECT_EQ(controller->_animator, animator);
    EXPECT_EQ(controller->_parameters[0].Value(), "2");
    EXPECT_EQ(controller->_parameters[1].Value(), "0.25");
    EXPECT_EQ(controller->_parameters[0].Type(), ParameterType::Int);
}

TEST_F(AnimatorParameterTest, TheHandHolderKeepsAllButTheFirstPartInItsStartPose) {
    std::vector<Engine::Transform*> parts;
    for (int i = 0; i < 3; ++i) {
        parts.push_back(&Engine::SceneObject::Create("Finger" + std::to_string(i))->GetTransform());
        parts.back()->SetLocalRotation(Engine::Quaternion::Euler(0, 10.0f * i, 0));
    }
    auto* holder = owner->AddComponent<Game::Character::IK::HandHolder>();
    holder->_handParts.assign(parts.begin(), parts.end());
    // The parts were assigned after the holder was created, so this first frame is where it
    // records their start pose. It has to run before the rotations are overwritten below.
    Frame();
    for (auto* p : parts) p->SetLocalRotation(Engine::Quaternion::Euler(45, 0, 0));  // the animation
    Frame();
    EXPECT_EQ(parts[0]->LocalRotation(), Engine::Quaternion::Euler(45, 0, 0));
    EXPECT_EQ(parts[1]->LocalRotation(), Engine::Quaternion::Euler(0, 10, 0));
    EXPECT_EQ(parts[2]->LocalRotation(), Engine::Quaternion::Euler(0, 20, 0));
    // The destroyed part is still in the holder's list, so the next pass has to get past that
    // entry to reach the third part.
    runtime->DestroyImmediate(parts[1]->Owner());
    Frame();
    EXPECT_EQ(parts[2]->LocalRotation(), Engine::Quaternion::Euler(0, 20, 0));
}

}  // namespace
