/*
 * Drives tweens through simulated frames and checks the values and callbacks they yield at known
 * times. The tests build a tween through Tweens, configure it by chained setters, then step time
 * with Frame or Frames, so expected values follow from elapsed time over duration. Callbacks write
 * into locals of the test body, which is why the fixture kills leftover tweens when a test ends.
 * Scene targets come from SceneObject, and the runtime and log come from the engine fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class TweenTest : public Testing::EngineFixture {
protected:
    // Runs before the EngineFixture base is torn down. Callbacks capture test locals by reference,
    // so a tween surviving into a later test would write to dead variables.
    ~TweenTest() override { Tweens::KillAll(); }
};

TEST_F(TweenTest, ScaledTweenStopsWithTimeScaleButUnscaledRuns) {
    float scaled = 0.0f, unscaled = 0.0f;
    auto a = Tweens::Float(0, 1, 1.0f, [&](float v) { scaled = v; });
    a->SetEase(Ease::Linear);
    auto b = Tweens::Float(0, 1, 1.0f, [&](float v) { unscaled = v; });
    b->SetEase(Ease::Linear).SetUnscaled();
    Time::SetScale(0.0f);
    // Five frames of 0.1 s give 0.5 s of real time but no scaled time, so b is half way while a
    // has not moved.
    Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
    EXPECT_TRUE(a->IsRunning());
    Time::SetScale(1.0f);
    Frames(5, 0.1f);
    EXPECT_NEAR(scaled, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
    EXPECT_FALSE(b->IsRunning());
    EXPECT_TRUE(b->IsComplete());
}

TEST_F(TweenTest, DelayStartCallbackAndDefaultEase) {
    auto* obj = SceneObject::Create("Panel");
    Transform& tr = obj->GetTransform();
    tr.SetLocalScale({1.5f, 1.5f, 1.5f});
    std::vector<std::string> calls;
    auto t = Tweens::Scale(&tr, Vector3(1, 1, 1), 0.5f);
    t->SetDelay(0.2f).OnStart([&] { calls.push_back("start"); }).OnComplete([&] { calls.push_back("complete"); });
    Frame(0.1f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_TRUE(t->IsRunning());
    Frame(0.1f);  // delay used up: starts, no progress yet
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    Frame(0.25f);  // half way, out-quad: 0.75 of the way
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, so the scale reads 1.5 - 0.375 = 1.125. No
    // ease was set, so this pins the default.
    EXPECT_NEAR(tr.LocalScale().x, 1.5f - 0.5f * 0.75f, 1e-5f);
    Frame(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(tr.LocalScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(Tweens::IsTweening(&tr));
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    auto* obj = SceneObject::Create("Slot");
    Transform& tr = obj->GetTransform();
    int completes = 0;
    auto glide = Tweens::AnchorMove(&tr, {100, 0}, 1.0f);
    glide->SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Frame(0.25f);
    EXPECT_TRUE(Tweens::IsTweening(&tr));
    EXPECT_EQ(Tweens::Kill(&tr), 1);  // stops where it is
    // Linear over 1 s: after 0.25 s the x is 100 * 0.25 = 25, and later frames must not change it.
    EXPECT_NEAR(tr.AnchoredPosition().x, 25.0f, 1e-4f);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(glide->IsRunning());
    Frames(3, 0.25f);
    EXPECT_NEAR(tr.AnchoredPosition().x, 25.0f, 1e-4f);

    auto again = Tweens::AnchorMove(&tr, {0, 50}, 1.0f);
    again->OnComplete([&] { ++completes; });
    again->Kill(true);  // jumps to the end
    EXPECT_EQ(tr.AnchoredPosition(), Vector2(0, 50));
    EXPECT_EQ(completes, 1);
    again->Kill(true);  // a second kill does nothing
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenSilently) {
    auto* obj = SceneObject::Create("Popup");
    int completes = 0;
    auto t = Tweens::Move(&obj->GetTransform(), {5, 0, 0}, 1.0f);
    t->OnComplete([&] { ++completes; });
    Frame(0.1f);
    runtime->DestroyImmediate(obj);
    // Two seconds outlast the 1 s duration, so a tween still alive would have completed and raised
    // the counter.
    Frames(20, 0.1f);
    EXPECT_FALSE(t->IsRunning());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(log.Failures(), 0);
}

TEST_F(TweenTest, SequenceRunsItemsInOrder) {
    std::vector<std::string> calls;
    float a = 0, b = 0, c = 0;
    auto seq = Tweens::MakeSequence();
    auto ta = Tweens::Float(0, 1, 0.5f, [&](float v) { a = v; });
    auto tb = Tweens::Float(0, 1, 0.5f, [&](float v) { b = v; });
    auto tc = Tweens::Float(0, 1, 0.25f, [&](float v) { c = v; });
    // Timeline: ta 0 to 0.5, "mid" at 0.5, tb 0.5 to 1.0, tc joined to tb's start and over at
    // 0.75, then a pause until 1.5.
    seq->Append(ta).AppendCallback([&] { calls.push_back("mid"); }).Append(tb).Join(tc).AppendInterval(0.5f);
    seq->OnComplete([&] { calls.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);
    Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"mid"});
    EXPECT_FLOAT_EQ(b, 0.0f);
    Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_TRUE(seq->IsRunning());
    Frames(5, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"mid", "done"}));
    // Counts the children too: tweens handed to a sequence must not linger on their own.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ColourAndAlphaFromTheirCurrentValues) {
    Color col = Color::White();
    auto t = Tweens::ColorTo([&] { return col; }, [&](Color c) { col = c; }, Color::Clear(), 1.0f);
    t->SetEase(Ease::Linear);
    float alpha = 1.0f;
    Tweens::Alpha([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.0f);
    Frame(0.5f);
    EXPECT_EQ(col, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(alpha, 0.0f);  // zero duration completes in its first frame
}

}  // namespace
