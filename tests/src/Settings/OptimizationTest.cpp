/*
 * Checks the frame counters, the resolution scaling fed by them and the switching of
 * post-processing volumes. A FramesCounter turns frames into a rate and raises OnChange when the
 * value differs; the label and the ResolutionManager listen to that. Most scaling tests set a
 * counter's value by hand instead of running frames, so each value is one measurement and the
 * scale can be read straight afterwards. The last tests cover scene loads, when measurements must
 * not count, and the effects setting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CodeLinked/Optimization/FramesCounterManager.h"
#include "CodeLinked/Optimization/FramesCounterUIController.h"
#include "CodeLinked/Optimization/PostProcessManager.h"
#include "CodeLinked/Optimization/ResolutionManager.h"
#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "SettingsTestSupport.h"
#include "engine/camera/Screen.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "src/SceneFlow/SceneFlowTestSupport.h"

using namespace CodeLinked::Optimization;
using namespace SettingsTest;

namespace {

class FramesFixture : public Testing::EngineFixture {
protected:
    FramesCounterManager* Manager() { return FramesCounterManager::Instance(); }
};

// A resolution manager over its own pipeline asset, fed measurements by hand.
class ResolutionFixture : public Testing::EngineFixture {
protected:
    ResolutionFixture() {
        manager = Engine::SceneObject::Create("Resolution")->AddComponent<ResolutionManager>();
        manager->Rendering = asset;
    }
    // Each value is one measurement of the 3-second counter (consecutive values differ).
    void Measure(const std::vector<int>& values) {
        // The manager listens to this 3-second counter, and setting a value reaches it at once. A
        // repeated value raises nothing, which is why the tests alternate 15 and 16 where they
        // want several steps.
        auto counter = FramesCounterManager::Instance()->GetCouner(3.0f);
        for (int fps : values) counter->SetCurrentFps(fps);
    }
    std::shared_ptr<Engine::RenderPipelineAsset> asset = std::make_shared<Engine::RenderPipelineAsset>();
    ResolutionManager* manager = nullptr;
};

struct ResolutionRow {
    std::vector<int> measurements;
    float scale;
};

class ResolutionSteps : public ResolutionFixture, public ::testing::WithParamInterface<ResolutionRow> {};

}  // namespace

TEST_F(FramesFixture, CountersStartWithPointThreeAndThreeSecondsAndAddOthersOnDemand) {
    ASSERT_EQ(Manager()->Counters().size(), 2u);
    EXPECT_EQ(Manager()->Counters()[0]->FpsMeasurePeriod(), 0.3f);
    EXPECT_EQ(Manager()->Counters()[1]->FpsMeasurePeriod(), 3.0f);
    // A request close to an existing period gets that counter: 0.35 finds 0.3 and 2.95 finds 3. At
    // 0.5 the nearest is 0.2 away, so a new counter is added.
    EXPECT_EQ(Manager()->GetCouner(0.35f), Manager()->Counters()[0]);
    EXPECT_EQ(Manager()->GetCouner(2.95f), Manager()->Counters()[1]);
    auto half = Manager()->GetCouner(0.5f);
    ASSERT_EQ(Manager()->Counters().size(), 3u);
    EXPECT_EQ(half->FpsMeasurePeriod(), 0.5f);
    EXPECT_EQ(Manager()->GetCouner(0.45f), half);
    // The added counter is stepped from then on.
    Frame();
    // One frame at the first update, divided by 0.5, gives 2.
    EXPECT_EQ(half->CurrentFps(), 2);
}

TEST_F(FramesFixture, ACounterDividesTheFramesByItsNominalPeriod) {
    FramesCounter counter(0.3f);
    std::vector<int> changes;
    counter.OnChange.Add([&](int fps) { changes.push_back(fps); });
    counter.Update(0.0f);
    EXPECT_EQ(counter.CurrentFps(), 3) << "one frame over 0.3 s at the first update";
    // Frames of 0.04 s: the measurement falls due once more than 0.3 s has passed, at 0.32 s.
    for (int i = 1; i <= 10; ++i) counter.Update(0.04f * static_cast<float>(i));
    // 8 / 0.3 is 26.67, and the fraction is cut off, not rounded. Updates 9 and 10, at 0.36 and
    // 0.4 s, belong to the next period and change nothing.
    EXPECT_EQ(counter.CurrentFps(), 26) << "8 frames / 0.3";
    // The same rate again raises nothing.
    counter.SetCurrentFps(26);
    EXPECT_EQ(changes, (std::vector<int>{3, 26}));
}

TEST_F(FramesFixture, CountersRunOnRealTimeWhileTheGameIsPaused) {
    auto slow = Manager()->Counters()[1];
    Engine::Time::SetScale(0.0f);
    // 180 frames fill the three seconds at 60 per second, and the 5 extra carry the counter past
    // the point where its measurement falls due. With the time scale at 0, game time would never
    // get there.
    Frames(3 * 60 + 5);
    EXPECT_EQ(slow->CurrentFps(), 60);
}

TEST_F(FramesFixture, LabelShowsEachNewValueOfItsCounter) {
    auto* object = Engine::SceneObject::Create("Label");
    auto* label = object->AddComponent<FramesCounterUIController>();
    label->display = object->AddComponent<Engine::Text>();
    Frame();
    // The first update of the 0.3-second counter: one frame / 0.3, cut to 3.
    EXPECT_EQ(label->display->GetText(), "FPS 3");
    label->UpdateUI(57);
    EXPECT_EQ(label->display->GetText(), "FPS 57");
    label->SetEnabled(false);
    Manager()->GetCouner(0.3f)->SetCurrentFps(12);
    EXPECT_EQ(label->display->GetText(), "FPS 57");
}

TEST_P(ResolutionSteps, TheScaleMovesInBoundedSteps) {
    Measure(GetParam().measurements);
    EXPECT_NEAR(manager->Scale(), GetParam().scale, 1e-4);
    EXPECT_NEAR(asset->renderScale, GetParam().scale, 1e-4);
}

// Each row starts from scale 1 and aims at 30 fps: the wanted scale is the current one times fps /
// 30, kept between 0.6 and 1.05, and one measurement moves it by at most 0.1. For 28 that is
// 0.9333, a move of 0.0667 that is made in full. In the last row the 0 is ignored; taken as a rate
// it would have lowered 0.9 to 0.8.
INSTANTIATE_TEST_SUITE_P(Table, ResolutionSteps,
                         ::testing::Values(ResolutionRow{{15}, 0.9f},  // 0.5, clamped to 0.6, limited to 0.1
                                           ResolutionRow{{28}, 0.9333f},
                                           ResolutionRow{{28, 30}, 0.9333f},  // on target: no change
                                           // 1 to 0.6 takes four measurements; then 60 fps: 1.2, 1.05, +0.1
                                           ResolutionRow{{15, 16, 15, 16}, 0.6f},
                                           ResolutionRow{{15, 16, 15, 16, 60}, 0.7f},
                                           ResolutionRow{{31}, 1.0f},       // 0.033 is within the minimum step
                                           ResolutionRow{{15, 0}, 0.9f}));  // a zero measurement

TEST_F(ResolutionFixture, TurningItOffResetsTheScaleAndOnStartsFromOne) {
    Measure({15, 16});
    EXPECT_NEAR(asset->renderScale, 0.8f, 1e-4);
    manager->SetIsEnabled(false);
    EXPECT_EQ(asset->renderScale, 1.0f);
    Measure({15});
    EXPECT_EQ(asset->renderScale, 1.0f) << "off: measurements are ignored";
    manager->SetIsEnabled(true);
    EXPECT_EQ(asset->renderScale, 1.0f);
    // The counter stands at 15 from the ignored measurement, so 16 is a change. One step from 1
    // gives 0.9; going on from the earlier 0.8 would have given 0.7.
    Measure({16});
    EXPECT_NEAR(asset->renderScale, 0.9f, 1e-4);

    // Initializing again keeps the running scale while scaling is on, and leaves it at 1 while it
    // is off.
    manager->Initialize();
    EXPECT_NEAR(asset->renderScale, 0.9f, 1e-4);
    manager->SetIsEnabled(false);
    manager->Initialize();
    EXPECT_EQ(asset->renderScale, 1.0f);
}

TEST_F(ResolutionFixture, WithoutAPipelineAssetTheScaleIsOnlyTracked) {
    manager->Rendering = nullptr;
    Measure({15});
    EXPECT_NEAR(manager->Scale(), 0.9f, 1e-4);
    EXPECT_EQ(asset->renderScale, 1.0f);
    EXPECT_EQ(manager->ScreenController().DefaultWidth(), Engine::Screen::Width());
}

TEST_F(ResolutionFixture, ADisabledManagerStopsListening) {
    // This disables the component itself, unlike SetIsEnabled, which turns the scaling off.
    manager->SetEnabled(false);
    Measure({15});
    EXPECT_EQ(manager->Scale(), 1.0f);
}

class ResolutionDuringLoads : public SceneFlowTest::SceneFlowFixture {};

TEST_F(ResolutionDuringLoads, NoMeasurementChangesTheScaleWhileScenesLoad) {
    Engine::Ref<ResolutionManager> manager =
        Engine::SceneObject::Create("Resolution")->AddComponent<ResolutionManager>();
    auto counter = FramesCounterManager::Instance()->GetCouner(3.0f);
    Controller().SwitchScene(Packages::SceneLoader::Scenes::GAME_SCENE);
    // Makes sure that the measurement below really falls within the load; otherwise the unchanged
    // scale would prove nothing.
    ASSERT_TRUE(Loader()->IsActive());
    counter->SetCurrentFps(15);
    EXPECT_EQ(manager->Scale(), 1.0f);
    RunUntilIdle();
    ASSERT_FALSE(Loader()->IsActive());
    ASSERT_TRUE(manager);
    // Now the measurement counts: 16 / 30 is 0.53, raised to 0.6, and the step limit makes it 0.9.
    counter->SetCurrentFps(16);
    EXPECT_NEAR(manager->Scale(), 0.9f, 1e-4);
}

TEST_F(SettingsFixture, EffectsFollowThePostProcessingSettingAndStealthItsOwnSwitch) {
    auto* object = Engine::SceneObject::Create("Effects");
    auto* post = object->AddComponent<PostProcessManager>();
    auto* global = object->AddComponent<Engine::PostProcessVolume>();
    auto* stealth = object->AddComponent<Engine::PostProcessVolume>();
    stealth->SetEnabled(false);
    post->_globalGameEffects = global;
    post->_stealthVolume = stealth;

    // The device has to be set before the controller starts, because the initial post-processing
    // setting depends on it.
    SetDevice(Engine::GraphicsDeviceType::OpenGLES3, 2048);  // post-processing off
    SettingsController* controller = Started();
    EXPECT_FALSE(global->Enabled());
    controller->SetPostProcessing(true);
    EXPECT_TRUE(global->Enabled());
    SettingsController::OnQualityChanged().Raise(0);
    EXPECT_TRUE(global->Enabled()) << "the quality does not switch the effects";

    post->SetStealthVolume(true);
    EXPECT_TRUE(stealth->Enabled());
    post->SetStealthVolume(false);
    EXPECT_FALSE(stealth->Enabled());

    // The component no longer listens, so the global volume keeps its last state although the
    // setting goes off.
    post->SetEnabled(false);
    controller->SetPostProcessing(false);
    EXPECT_TRUE(global->Enabled()) << "a disabled switch does not follow";
}
