// The day clock with scripted game time: the advance once per second of game time, wrap-around, the
// sky's hour, the weather components' updates, the slot's "DayCycle" and day and night.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEventBool.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "IslandSceneContent.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Systems/Weather/DayCycle/DayProgressManager.h"
#include "Systems/Weather/DayCycle/GameCycleController.h"
#include "Systems/Weather/DayCycle/SetDayTime.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/render/SkyTimeOfDay.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using Game::DataBase::DataBaseManager;
using Patterns::SaveSystems::SaveController;
using Systems::Weather::DayProgressManager;
using Systems::Weather::GameCycleController;

namespace {

// A weather component that writes down the clock's calls.
struct WeatherProbe : Weather::AbstractWeatherComponent {
    // Points at a list the test owns. It has to be set before the probe joins the clock's
    // Components, because both overrides use it without a check.
    std::vector<std::string>* trace = nullptr;
    const char* name = "";
    // Writes one line per call, with the numbers cut to a fixed length so whole traces compare as
    // text: 0.5 becomes "0.500" and a delta of 1 becomes "1.00".
    void UpdateComponent(float dayProgress, float deltaTime) override {
        trace->push_back(std::string(name) + " update " + std::to_string(dayProgress).substr(0, 5) + " " +
                         std::to_string(deltaTime).substr(0, 4));
    }
    void UpdateShaderProperties() override { trace->push_back(std::string(name) + " shaders"); }
};

class DayClock : public Testing::EngineFixture {
protected:
    // The temporary folder is set before the save state is reset and the database manager is
    // created. The save id source answers 1, so the tests work on slot 1, and the slot is ready
    // for Store() before any clock exists.
    DayClock() {
        Engine::Paths::SetPersistentFolder(temp.Str());
        SaveController::ResetForTests();
        DataBaseManager::SetSaveIdSource([] { return 1; });
        Engine::SceneObject::Create("~DataBaseManager")->AddComponent<DataBaseManager>();
    }
    // The runtime goes first, so the components are gone before the save id source and the save
    // state they use are reset. The rest is static and would otherwise carry over into the next
    // test.
    ~DayClock() override {
        runtime.reset();
        SaveController::ResetForTests();
        DataBaseManager::SetSaveIdSource(nullptr);
        DayProgressManager::OnDayManagerCreated().Clear();
        Engine::Paths::Reset();
    }
    // Takes the fraction of the day, not the clock's value: 0.5 stands for 1350 of 2700.
    static void Store(float percents) {
        DataBaseManager::DataBasePrefs()->WriteKey(DayProgressManager::TimeKey, percents);
    }
    // A test that needs a stored percentage calls Store() before this, since the clock loads it
    // when enabled. The sky and the save controller are created ahead of the clock in the same
    // batch.
    DayProgressManager* Clock(bool withSaveController = true) {
        Engine::Runtime::Batch batch(*runtime);
        if (withSaveController) Engine::SceneObject::Create("SaveController")->AddComponent<SaveController>();
        sky = Engine::SceneObject::Create("Sky")->AddComponent<Engine::SkyTimeOfDay>();
        return Engine::SceneObject::Create("DayCycle")->AddComponent<DayProgressManager>();
    }
    // Null until Clock() has run.
    Engine::SkyTimeOfDay* sky = nullptr;
};

TEST_F(DayClock, TheValueWrapsAroundAndGivesTheSkyItsHour) {
    auto* clock = Clock();
    EXPECT_EQ(clock->DayCycle.Value(), 1000.0f);  // a slot without "DayCycle"
    struct Case {
        float start, add, value;
    };
    // Reaching 2700 by adding already wraps: 2650 + 100 = 2750 leaves 50, while 2699 + 1 and 0 +
    // 2700 both give 0. The last case stays below the end and keeps its fraction.
    for (const Case& c : {Case{2650, 100, 50}, Case{2699, 1, 0}, Case{0, 2700, 0}, Case{100, 50.5f, 150.5f}}) {
        clock->DayCycle.SetValue(c.start);
        clock->DayCycle.AddUnclamped(c.add);
        EXPECT_FLOAT_EQ(clock->DayCycle.Value(), c.value) << c.start << " + " << c.add;
        EXPECT_FLOAT_EQ(sky->Hour(), c.value / 2700.0f * 24.0f);
    }
    // Setting the end directly does not wrap, unlike adding up to it: the value stays 2700 and the
    // sky shows hour 24 instead of 0.
    clock->DayCycle.SetPercents(1.0f);
    EXPECT_EQ(clock->DayCycle.Value(), 2700.0f);
    EXPECT_FLOAT_EQ(sky->Hour(), 24.0f);
    clock->DayCycle.SetValue(1000.0f);
    EXPECT_NEAR(sky->Hour(), 8.89f, 0.005f);
    // A day of 2700 units stands for 86400 seconds, so one unit is 32 seconds and 675 units are
    // 21600 seconds, or six hours.
    EXPECT_DOUBLE_EQ(DayProgressManager::GameTimeToRealtime(675.0f), 6.0 * 3600.0);
    EXPECT_DOUBLE_EQ(DayProgressManager::GameTimeToRealtime(1.0f), 32.0);
}

// Advances at most once per second of game time, each adding the frame's duration plus 1; the first
// frame advances at once.
TEST_F(DayClock, TheClockAdvancesOncePerSecondOfGameTimeByTheFrameTimePlusOne) {
    auto* clock = Clock();
    std::vector<std::pair<float, float>> advances;  // game time, amount
    float last = clock->DayCycle.Value();
    // The listener gets the new value only, so the amount of an advance is the difference from the
    // last value seen.
    clock->DayCycle.OnValueChange.Add([&](Patterns::RangedFloat::RangedFloatValue& v) {
        advances.emplace_back(Engine::Time::GameTime(), v.Value() - last);
        last = v.Value();
    });
    // The first frame advances at once and later advances are at least 1 s, or four frames, apart.
    // The earliest are therefore frames 1, 5 and 9, which makes three in twelve frames, each
    // adding 0.25 + 1.
    Frames(12, 0.25f);  // 3 s of game time
    ASSERT_EQ(advances.size(), 3u);
    for (std::size_t i = 0; i < advances.size(); ++i) {
        EXPECT_FLOAT_EQ(advances[i].second, 1.25f);
        if (i > 0) {
            EXPECT_GE(advances[i].first - advances[i - 1].first, 1.0f);
        }
    }
    // A long frame still gives a single advance, not one for each second passed: 3 + 1 = 4. The
    // total is then 1000 + 3.75 + 4 = 1007.75.
    Frame(3.0f);
    ASSERT_EQ(advances.size(), 4u);
    EXPECT_FLOAT_EQ(advances.back().second, 4.0f);
    EXPECT_FLOAT_EQ(clock->DayCycle.Value(), 1000.0f + 3 * 1.25f + 4.0f);
}

TEST_F(DayClock, TheSlotKeepsThePercentageAndAStoredZeroIsIgnored) {
    Store(0.5f);
    auto* clock = Clock();
    EXPECT_FLOAT_EQ(clock->DayCycle.Value(), 1350.0f);  // loaded when enabled

    // Saving writes the fraction, 1944 / 2700 = 0.72, not the value itself.
    clock->DayCycle.SetValue(1944.0f);
    SaveController::OnSave().Raise("OnSave", 1);
    EXPECT_FLOAT_EQ(DataBaseManager::DataBasePrefs()->GetKey<float>(DayProgressManager::TimeKey), 0.72f);

    struct Case {
        float stored, value;
    };
    // The order of the cases matters: the stored 0 is ignored, so the clock must still show the
    // 675 that the case before it loaded. A stored 1 loads as 2700 and does not wrap to 0.
    for (const Case& c : {Case{0.25f, 675.0f}, Case{0.0f, 675.0f}, Case{1.0f, 2700.0f}}) {
        Store(c.stored);
        SaveController::OnLoad().Raise("OnLoad", 1);
        EXPECT_FLOAT_EQ(clock->DayCycle.Value(), c.value) << "stored " << c.stored;
    }
}

TEST_F(DayClock, WithoutASaveControllerTheClockStartsAtItsOwnValue) {
    Store(0.5f);
    auto* clock = Clock(false);
    EXPECT_EQ(clock->DayCycle.Value(), 1000.0f);
}

TEST_F(DayClock, EveryChangeUpdatesEveryComponentThenEveryShader) {
    std::vector<std::string> trace;
    auto* clock = Clock();
    for (const char* name : {"fog", "sun"}) {
        auto* probe = Engine::SceneObject::Create(name)->AddComponent<WeatherProbe>();
        probe->trace = &trace;
        probe->name = name;
        // The probe's trace and name are filled in before it is added, so the first update it
        // receives already finds them.
        clock->Components.emplace_back(probe);
    }
    clock->DayCycle.SetValue(1350.0f);
    // Two passes over the list: both components update before the first shader call, so shader
    // properties can rely on every component being up to date.
    EXPECT_EQ(trace, (std::vector<std::string>{"fog update 0.500 1.00", "sun update 0.500 1.00", "fog shaders",
                                               "sun shaders"}));
    EXPECT_FLOAT_EQ(clock->_dayProgress, 0.5f);
    trace.clear();
    clock->DayCycle.SetValue(1350.0f);  // no change: no update
    EXPECT_TRUE(trace.empty());
}

TEST_F(DayClock, TheFirstFrameIsNightAndTheNextFollowsTheCurveAndThePresetTime) {
    auto* clock = Clock();
    std::vector<std::string> trace;
    auto event = std::make_shared<Effects::ScriptableEvents::ScriptableEventBool>();
    event->OnExecute.Add([&](bool day) { trace.push_back(day ? "event day" : "event night"); });
    GameCycleController* cycle = nullptr;
    {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* object = Engine::SceneObject::Create("Cycle");
        cycle = object->AddComponent<GameCycleController>();
        cycle->CycleCurve = Content::Scenes::IslandSceneContent::DayCurve();  // day in 0.25..0.8
        cycle->Event = event;
        cycle->OnBecomeDay.AddWired([&] { trace.push_back("day"); });
        cycle->OnBecomeNight.AddWired([&] { trace.push_back("night"); });
        // Presets the clock to the middle of the day, 0.5 x 2700 = 1350, which lies well inside
        // the curve's day range.
        object->AddComponent<Game::DayCycle::SetDayTime>()->DayTimePercents = 0.5f;
    }
    // The first frame reports night although the preset lies in the day range. The controller's
    // own event fires before the shared scriptable event, which carries false for night.
    Frame();
    EXPECT_FALSE(cycle->IsDay());
    EXPECT_EQ(trace, (std::vector<std::string>{"night", "event night"}));
    EXPECT_NEAR(clock->DayCycle.Value(), 1350.0f + 1.0f + 1.0f / 60.0f, 0.001f);  // preset, then advanced
    // The clock is now at about 1351, or 0.5004 of the day, so the curve gives day. The night
    // entries are not repeated.
    Frame();
    EXPECT_TRUE(cycle->IsDay());
    EXPECT_EQ(trace, (std::vector<std::string>{"night", "event night", "day", "event day"}));

    struct Case {
        float percents;
        bool day;
    };
    // Each pair lies 0.01 to either side of an edge of the curve, 0.25 and 0.8. An advance during
    // the frame adds only about 1.017 / 2700 = 0.0004, too little to carry a case over its edge.
    for (const Case& c : {Case{0.24f, false}, Case{0.26f, true}, Case{0.79f, true}, Case{0.81f, false}}) {
        clock->DayCycle.SetPercents(c.percents);
        Frame();
        EXPECT_EQ(cycle->IsDay(), c.day) << c.percents;
    }
}

}  // namespace
