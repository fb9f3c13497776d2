// Routine-based helpers: downloads (once, with progress and error rules), delayed actions, the cycled
// progress callback and the delayed image fill, all driven frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonCode/Patterns/Base.h"
#include "CommonCode/Portable/Extensions/CoroutineExtensions.h"
#include "CommonCode/Portable/Extensions/ImageExtensions.h"
#include "CommonCode/Portable/Extensions/Texture2DExtensions.h"
#include "engine/routines/Routine.h"
#include "engine/web/FakeTransport.h"
#include "support/EngineFixture.h"

using namespace Engine;
using Patterns::Base;

namespace {
// An empty component whose only job is to be the owner that StartRoutine needs.
struct Host : Component {};

// Puts a fake web transport in place for each test, so downloads are answered from replies set by
// address and no network is used. Routines advance only when a test calls Frame or Frames.
class RoutineHelpers : public Testing::EngineFixture {
protected:
    // fake is declared before previous and so is initialized first. That order matters, because
    // SetCurrent(fake) runs while previous is being initialized and hands back the transport that
    // was in place.
    RoutineHelpers() : fake(std::make_shared<FakeTransport>()), previous(WebTransport::SetCurrent(fake)) {
        host = SceneObject::Create("host")->AddComponent<Host>();
    }
    // The current transport is shared by the whole process. Without this the next test would still
    // get the fake.
    ~RoutineHelpers() override { WebTransport::SetCurrent(previous); }
    std::shared_ptr<FakeTransport> fake;
    std::shared_ptr<WebTransport> previous;
    Host* host = nullptr;
};
}  // namespace

TEST_F(RoutineHelpers, TextDownloadReportsProgressThenData) {
    fake->Set("http://cfg/BalanceConfig.txt", FakeReply::Ok("{\"v\":3}", 2));
    std::vector<float> progress;
    std::string data, error;
    // The callbacks write to locals by reference, so the routine has to finish before the test
    // returns. The handle h is used below to check that it did.
    auto h = StartRoutine(host, Base::WrappedWWWLoad(
                                    "http://cfg/BalanceConfig.txt", [&](float p) { progress.push_back(p); },
                                    [&](const std::string& e) { error = e; }, [&](const std::string& d) { data = d; }));
    EXPECT_EQ(progress.size(), 1u);  // tested once when started
    Frames(5);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(data, "{\"v\":3}");
    EXPECT_TRUE(error.empty());
    ASSERT_FALSE(progress.empty());
    // The last report is exactly 1, so a progress bar fed by this callback ends full.
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(fake->Count("http://cfg/BalanceConfig.txt"), 1);
}

TEST_F(RoutineHelpers, FailedDownloadsFollowTheirLoggingRules) {
    // This one reply serves all three downloads below, which is why the request count at the end
    // is 3.
    fake->Set("http://cfg/x", FakeReply::Status(403));
    // Without an error callback the text download ends silently and never calls its data callback.
    bool called = false;
    StartRoutine(host, Base::WrappedWWWLoad("http://cfg/x", {}, {}, [&](const std::string&) { called = true; }));
    Frames(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Failures(), 0);

    std::string error;
    StartRoutine(host, Base::WrappedWWWLoad(
                           "http://cfg/x", {}, [&](const std::string& e) { error = e; },
                           [&](const std::string&) { called = true; }));
    Frames(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(error, "HTTP/1.1 403 Forbidden");
    EXPECT_TRUE(log.Has(LogLevel::Error, "http://cfg/x HTTP/1.1 403 Forbidden"));

    // The download before logged the same text. Without clearing, the count of exactly one below
    // would include it.
    log.Clear();
    // The parameter type of the data callback picks the overload: Bytes here, a shared Texture in
    // the image test. An untyped lambda could not choose.
    StartRoutine(host, Base::WWWLoad("http://cfg/x", {}, {}, [&](const Bytes&) { called = true; }));
    Frames(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Count(LogLevel::Error, "http://cfg/x HTTP/1.1 403 Forbidden"), 1);  // bytes form always logs
    EXPECT_EQ(fake->Count("http://cfg/x"), 3);                                        // never retried
}

TEST_F(RoutineHelpers, ImageDownloadThatDoesNotDecodeIsAFailure) {
    // The request itself succeeds. The failure comes from decoding the body and reaches the same
    // error callback as a failed request.
    fake->Set("http://promo/banner.png", FakeReply::Ok("not an image"));
    std::string error;
    bool got = false;
    StartRoutine(host, Base::WWWLoad(
                           "http://promo/banner.png", {}, [&](const std::string& e) { error = e; },
                           [&](std::shared_ptr<Texture>) { got = true; }));
    Frames(3);
    EXPECT_FALSE(got);
    EXPECT_EQ(error, "Cannot decode the image");

    Texture t(4, 2);
    // Encoding a small texture gives a body that really decodes, with no image file needed. The 4
    // x 2 size is uneven, so swapped sides would show.
    const auto png = t.EncodeToPNG();
    // Built from iterators, the string keeps zero bytes inside the PNG. A conversion from a C
    // string would stop at the first one.
    fake->Set("http://promo/ok.png", FakeReply::Ok(std::string(png.begin(), png.end())));
    std::shared_ptr<Texture> tex;
    StartRoutine(host, Base::WWWLoad("http://promo/ok.png", {}, {}, [&](std::shared_ptr<Texture> x) { tex = x; }));
    Frames(3);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->Width(), 4);
    auto sprite = Extensions::Texture2DExtensions::ToSprite(tex);
    // The sprite covers the whole texture, and its pivot is a fraction of the size, with 0.5 as
    // the middle.
    EXPECT_EQ(sprite->Rect(), (TextureRect{0, 0, 4, 2}));
    EXPECT_EQ(sprite->Pivot().x, 0.5f);
}

TEST_F(RoutineHelpers, DelayedActionWaitsScaledTime) {
    int calls = 0;
    StartRoutine(host, Base::DelayedAction(1.0f, [&] { ++calls; }));
    runtime->Time().timeScale = 0;
    // 120 frames of 0.1 make 12 s of real frame time, but scaled time stands still, so the
    // one-second delay does not run down.
    Frames(120, 0.1f);
    EXPECT_EQ(calls, 0);
    runtime->Time().timeScale = 1;
    // 9 * 0.1 = 0.9 s is still short of the delay. The next three frames reach 1.2 s, which leaves
    // room for rounding and for the frame on which the routine wakes.
    Frames(9, 0.1f);
    EXPECT_EQ(calls, 0);
    Frames(3, 0.1f);
    EXPECT_EQ(calls, 1);
    // Two more seconds show that the action runs once and does not repeat.
    Frames(20, 0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineHelpers, CycledActionStartsAtZeroAfterOneFrameAndOvershootsByAtMostOneFrame) {
    std::vector<float> seen;
    StartRoutine(host, Extensions::CoroutineExtensions::CycledAction(1.0f, [&](float p) { seen.push_back(p); }));
    // Starting the routine must not call back at once. The first report, 0, comes with a later
    // frame.
    EXPECT_TRUE(seen.empty());
    // 20 * 0.25 = 5 s is far more than the one-second cycle, so the list below also shows that
    // reports stop at the end.
    Frames(20, 0.25f);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), 0.0f);
    // Quarters are exact in binary, so the floats can be compared without a tolerance.
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(RoutineHelpers, DelayedFillUsesElapsedSecondsAsTheFactorAndStopsWithTheImage) {
    auto* obj = SceneObject::Create("bar");
    auto* image = obj->AddComponent<Image>();
    image->SetFillAmount(0.0f);
    StartRoutine(host, Extensions::ImageExtensions::DelayedFill(image, 1.0f, 2.0f));
    // The step inside StartRoutine saw no frame time yet; then elapsed 0.5 gives fill 0 + 1 * 0.5, and
    // from elapsed 1 on every step lands on the value.
    EXPECT_EQ(image->FillAmount(), 0.0f);
    // A single frame at a time, so the fill can be checked after each step.
    Frame(0.5f);
    EXPECT_EQ(image->FillAmount(), 0.5f);
    Frame(0.5f);
    EXPECT_EQ(image->FillAmount(), 1.0f);

    image->SetFillAmount(0.0f);
    StartRoutine(host, Extensions::ImageExtensions::DelayedFill(image, 1.0f, 100.0f));
    // The component goes with its object, so the image pointer dangles from here on and must not
    // be read by the test.
    runtime->DestroyImmediate(obj);
    Frames(3, 0.5f);  // the image is gone: the routine ends without touching it
    // There is no value left to compare. The test passes if the frames above run without a crash.
    SUCCEED();
}
