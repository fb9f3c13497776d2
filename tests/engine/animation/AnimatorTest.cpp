/*
 * Drives an Animator through hand-stepped frames and checks its parameters, its scripted states,
 * the clock it follows and the events it sends to components on the same object. The listeners
 * append to one shared trace, reached through a global pointer that is valid only while a fixture
 * exists, so the order of frame hooks and events can be compared as a list of strings. Most tests
 * set a parameter, step some frames and then read the state or the trace. The curve test at the
 * end needs neither scene nor frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// The listeners write through this pointer without checking it, so they may run only between the
// fixture's constructor and destructor.
std::vector<std::string>* g_trace = nullptr;

// Records the frame order around animation events.
class AttackListenerStandIn : public Component {
public:
    // This marker and the one from OnAfterFrame bracket the animation step: an event fired in that
    // step lands between the two with the same frame number.
    void OnFrame() override { g_trace->push_back("frame" + std::to_string(Time::FrameCount())); }
    void OnAfterFrame() override { g_trace->push_back("after" + std::to_string(Time::FrameCount())); }
    // An ordinary method, not an override; the animator reaches it by the name registered in the
    // fixture.
    void OnAttackActive(int n) { g_trace->push_back("active" + std::to_string(n)); }
    void OnAttackDisable() { g_trace->push_back("disable"); }
};

// Takes events by the other route, the receiver interface, where the component itself looks at the
// name. It returns false for a name it does not handle.
class InvulReceiver : public Component, public IAnimationEventReceiver {
public:
    bool OnAnimationEvent(const AnimationEvent& e) override {
        if (e.functionName != "OnInvulEnable") return false;
        g_trace->push_back("invul" + std::to_string(e.intParameter));
        return true;
    }
};

class AnimatorTest : public Testing::EngineFixture {
protected:
    AnimatorTest() {
        g_trace = &trace;
        AnimationEventMethods::Register<AttackListenerStandIn>("OnAttackActive",
                                                               &AttackListenerStandIn::OnAttackActive);
        AnimationEventMethods::Register<AttackListenerStandIn>("OnAttackDisable",
                                                               &AttackListenerStandIn::OnAttackDisable);
        obj = SceneObject::Create("Wolf");
        animator = obj->AddComponent<Animator>();
        // The order of these declarations matters: a test reads parameters 0 and 3 by index and
        // expects five in all.
        animator->AddTrigger("AttackTrigger");
        animator->AddFloat("AttackSpeedModifier", 1.0f);
        animator->AddFloat("Speed");
        animator->AddBool("IsBlock");
        animator->AddInt("Combo");
        // Becomes layer 1, since the animator already has a base layer 0; the swing scripts and
        // the state queries use that index.
        animator->AddLayer("Attack");
    }
    ~AnimatorTest() override { g_trace = nullptr; }

    // A swing on the Attack layer, started by the trigger and paced by the speed parameter.
    // Duration, events and entry delay are left for each test to set.
    AnimatorStateScript Swing(ScriptTimeUnit unit) {
        AnimatorStateScript s;
        s.trigger = "AttackTrigger";
        s.layer = 1;
        s.state = "Swing";
        s.unit = unit;
        s.speedParameter = "AttackSpeedModifier";
        return s;
    }

    // The trace without the frame markers.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start, so this drops entries
        // that begin with a marker word.
        for (auto& t : trace)
            if (t.rfind("frame", 0) != 0 && t.rfind("after", 0) != 0) out.push_back(t);
        return out;
    }

    std::vector<std::string> trace;
    SceneObject* obj = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, DampedFloatFollowsTheCriticallyDampedFormula) {
    // Reference: the documented smoothing, step by step.
    float value = 0.0f, velocity = 0.0f;
    // With these values omega is 20, x is 0.333 and k about 0.717. The first step therefore moves
    // the value from 0 to about 0.044, and later steps speed up from there.
    const float target = 1.0f, damp = 0.1f, dt = 1.0f / 60.0f;
    float previous = 0.0f;
    for (int i = 0; i < 120; ++i) {
        animator->SetFloat("Speed", target, damp, dt);
        float omega = 2.0f / damp, x = omega * dt;
        float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        // Both terms use the value and velocity of the previous step, so they must be computed
        // before the two lines below overwrite them.
        float change = value - target, temp = (velocity + omega * change) * dt;
        velocity = (velocity - omega * temp) * k;
        value = target + (change + temp) * k;
        float got = animator->GetFloat("Speed");
        ASSERT_NEAR(got, value, 1e-6f) << i;
        ASSERT_GE(got, previous) << "critically damped: no overshoot";
        ASSERT_LE(got, target + 1e-6f);
        previous = got;
    }
    // 120 frames are two seconds, twenty times the damping time, so the value has all but arrived.
    EXPECT_NEAR(animator->GetFloat("Speed"), 1.0f, 1e-3f);
    // A zero damping time sets at once; a plain set clears the velocity.
    animator->SetFloat("Speed", 5.0f, 0.0f, dt);
    EXPECT_EQ(animator->GetFloat("Speed"), 5.0f);
}

TEST_F(AnimatorTest, ParametersByHashWithTypesAndMisuseWarns) {
    EXPECT_EQ(Animator::StringToHash("Combo"), Animator::StringToHash("Combo"));
    // Names are case-sensitive: "Combo" and "combo" are different parameters.
    EXPECT_NE(Animator::StringToHash("Combo"), Animator::StringToHash("combo"));
    // Written by hash and read back by name, to show that both reach the same parameter.
    animator->SetInteger(Animator::StringToHash("Combo"), 3);
    EXPECT_EQ(animator->GetInteger("Combo"), 3);
    animator->SetBool("IsBlock", true);
    EXPECT_TRUE(animator->GetBool("IsBlock"));
    ASSERT_EQ(animator->ParameterCount(), 5);
    EXPECT_EQ(animator->Parameters()[0].type, AnimatorParameterType::Trigger);
    EXPECT_EQ(animator->Parameters()[3].name, "IsBlock");

    animator->SetFloat("Combo", 2.0f);  // wrong type
    animator->SetBool("Flying", true);  // undeclared
    EXPECT_EQ(animator->GetInteger("Combo"), 3);
    EXPECT_FALSE(animator->GetBool("Flying"));
    // The third warning comes from reading "Flying" just above: an undeclared parameter warns on
    // reads as well as writes, and reads as false.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST_F(AnimatorTest, ATriggerIsWrittenAsABoolToo) {
    animator->SetBool("AttackTrigger", true);
    EXPECT_TRUE(animator->IsTriggerPending("AttackTrigger"));
    animator->SetBool("AttackTrigger", false);
    EXPECT_FALSE(animator->GetBool("AttackTrigger"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(AnimatorTest, TriggerStaysPendingUntilTheAnimationStepTakesIt) {
    animator->AddStateScript(Swing(ScriptTimeUnit::Seconds));
    animator->SetTrigger("AttackTrigger");
    EXPECT_TRUE(animator->IsTriggerPending("AttackTrigger"));
    // Asking does not use the trigger up; it still reads as set after the check before.
    EXPECT_TRUE(animator->GetBool("AttackTrigger"));
    animator->ResetTrigger("AttackTrigger");
    EXPECT_FALSE(animator->IsTriggerPending("AttackTrigger"));
    animator->SetTrigger("AttackTrigger");
    Frame();
    EXPECT_FALSE(animator->IsTriggerPending("AttackTrigger"));
    // A trigger with no script that can take it (layer busy or wrong state) stays set.
    animator->Play("Block", 1);
    animator->SetTrigger("AttackTrigger");
    // Several frames, to show that an unused trigger does not expire after one step.
    Frames(3);
    EXPECT_TRUE(animator->IsTriggerPending("AttackTrigger"));
}

TEST_F(AnimatorTest, ScriptedSwingFiresEventsInsideTheAnimationStep) {
    auto* listener = obj->AddComponent<AttackListenerStandIn>();
    (void)listener;
    AnimatorStateScript s = Swing(ScriptTimeUnit::Frames);
    // The trigger is taken one script frame before the state changes. In between the layer reports
    // a transition and still names the old state.
    s.enterAfter = 1;
    s.duration = 4;
    // Listed out of order on purpose: the event at time 1 must fire before the one at time 3,
    // whatever their place in the list. The last field is the time, in the script's unit.
    s.events = {AnimationEvent{"OnAttackDisable", 0, 0, {}, 3}, AnimationEvent{"OnAttackActive", 2, 0, {}, 1}};
    animator->AddStateScript(s);

    Frame();  // frame 0: first-frame hooks
    // Frame 0 has already written its markers; clearing them lets the expected trace begin with
    // frame 1.
    trace.clear();
    animator->SetTrigger("AttackTrigger");
    Frame();  // frame 1 takes the trigger: in transition
    EXPECT_TRUE(animator->IsInTransition(1));
    EXPECT_EQ(animator->CurrentStateName(1), "Default");
    Frame();  // frame 2: script time 1 -> Swing, event "active 2"
    EXPECT_FALSE(animator->IsInTransition(1));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Swing"));
    Frames(2);  // frames 3, 4: script time 3 fires "disable"
    EXPECT_EQ(animator->CurrentStateName(1), "Swing");
    // The end at time 4 is reached in the same step, so frame 5 already finds the layer back in
    // its default state.
    Frame();  // frame 5: script time 4 ends the swing
    EXPECT_EQ(animator->CurrentStateName(1), "Default");
    EXPECT_EQ(animator->CurrentStateName(0), "Default");
    // The events must sit between the frame and after markers of their own frame: "active2" in
    // frame 2 and "disable" in frame 4.
    EXPECT_EQ(trace, (std::vector<std::string>{"frame1", "after1", "frame2", "active2", "after2", "frame3", "after3",
                                               "frame4", "disable", "after4", "frame5", "after5"}));
}

TEST_F(AnimatorTest, SecondsScriptScalesBySpeedParameterAndHonoursEventSwitch) {
    obj->AddComponent<AttackListenerStandIn>();
    obj->AddComponent<InvulReceiver>();
    AnimatorStateScript s = Swing(ScriptTimeUnit::Seconds);
    s.duration = 1.0f;
    s.events = {AnimationEvent{"OnInvulEnable", 7, 0, {}, 0.25f}, AnimationEvent{"OnAttackActive", 1, 0, {}, 0.5f}};
    animator->AddStateScript(s);
    animator->SetTrigger("AttackTrigger");
    Frame(0.1f);  // takes the trigger at script time 0
    // Ten frames of 0.1 s would be enough to finish the one-second swing, so an empty event list
    // shows that a speed of 0 holds the script.
    animator->SetFloat("AttackSpeedModifier", 0.0f);
    Frames(10, 0.1f);  // held: no script time passes
    EXPECT_EQ(Events(), std::vector<std::string>{});
    animator->SetFloat("AttackSpeedModifier", 1.0f);
    Frames(3, 0.1f);  // 0.3 s: invul fires
    // Script time runs on from 0.3 to 0.6 and passes the attack event at 0.5, but nothing is
    // delivered; the switch silences events without stopping the swing.
    animator->SetFireEvents(false);
    Frames(3, 0.1f);  // 0.6 s: attack event skipped
    EXPECT_EQ(Events(), (std::vector<std::string>{"invul7"}));
    EXPECT_EQ(animator->CurrentStateName(1), "Swing");
    // Brings the script to 1.1 s, one step past its end, so float rounding at exactly 1.0 cannot
    // decide the result.
    Frames(5, 0.1f);
    EXPECT_EQ(animator->CurrentStateName(1), "Default");
}

TEST_F(AnimatorTest, UpdateModesChooseTheClock) {
    // With time stopped, the Normal mode must not advance at all, while Unscaled still collects 5
    // x 0.1 s.
    Time::SetScale(0.0f);
    animator->SetUpdateMode(AnimatorUpdateMode::Normal);
    Frames(5, 0.1f);
    EXPECT_NEAR(animator->AdvancedTime(), 0.0, 1e-9);
    animator->SetUpdateMode(AnimatorUpdateMode::Unscaled);
    Frames(5, 0.1f);
    EXPECT_NEAR(animator->AdvancedTime(), 0.5, 1e-5);
    Time::SetScale(1.0f);
    animator->SetUpdateMode(AnimatorUpdateMode::PhysicsStep);
    // The total carries on when the mode changes, so the following checks measure from this point.
    double before = animator->AdvancedTime();
    // That makes 25 physics steps, which must add up to the same half second as the frames.
    Frames(5, 0.1f);  // 0.5 s of fixed steps of 0.02
    EXPECT_NEAR(animator->AdvancedTime() - before, 0.5, 1e-4);
    animator->SetEnabled(false);
    // A disabled animator ignores frames, so the total stays at 0.5 until the manual update adds
    // its 10 seconds.
    Frames(5, 0.1f);
    EXPECT_NEAR(animator->AdvancedTime() - before, 0.5, 1e-4);
    animator->Update(10.0f);  // manual advance works while disabled
    EXPECT_NEAR(animator->AdvancedTime() - before, 10.5, 1e-4);
}

TEST_F(AnimatorTest, EventWithoutReceiverLogsAnError) {
    // The object carries no component besides the animator here, so there is nobody to take the
    // event and it must be reported.
    animator->FireEvent("OnComboActive", 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "AnimationEvent 'OnComboActive' has no receiver!"));
}

TEST(AnimationCurveTest, HermiteEvaluation) {
    // Keys given only time and value have flat tangents, so the curve eases in and out: at 0.25 it
    // gives 0.156, not 0.25.
    AnimationCurve flat({Keyframe(0, 0), Keyframe(1, 1)});
    for (float t : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f})
        EXPECT_NEAR(flat.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-6f) << t;
    // Outside its keys the curve holds the value of the nearest end.
    EXPECT_EQ(flat.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(flat.Evaluate(2.0f), 1.0f);
    AnimationCurve line = AnimationCurve::Linear(0, 2, 2, 6);
    EXPECT_NEAR(line.Evaluate(0.5f), 3.0f, 1e-6f);
    // An infinite tangent turns the segment into a step: the first value holds until the next key
    // is reached.
    AnimationCurve step({Keyframe(0, 1, 0, INFINITY), Keyframe(1, 5, INFINITY, 0)});
    EXPECT_EQ(step.Evaluate(0.9f), 1.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    AnimationCurve c;
    // AddKey returns the index where the key lands. The key at time 0 goes in front of the one at
    // time 1 and so gets 0 as well; a second key at time 1 is refused with -1.
    EXPECT_EQ(c.AddKey(1, 1), 0);
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(1, 3), -1);
}

}  // namespace
