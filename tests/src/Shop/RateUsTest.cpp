/*
 * Drives the rate-us rules through scene loads on a clock the tests move by hand, and the window's
 * buttons through direct calls. The fixture swaps in a controller that counts window loads and
 * unloads, so no scene is loaded, and subscribes a listener that collects the matching analytics
 * as text. The answer lives in the preferences and outlasts a controller, whereas the counters
 * belong to one controller and start at zero with the next. Times are minutes from the fixture's
 * start, so a test may also move the clock back.
 */
#include <gtest/gtest.h>

#include "Architecture/EventManager/EventManager.h"
#include "Services/ConcreteServices/Analytics/CompleteAnalyticsEvent.h"
#include "ShopScene.h"
#include "Systems/RateUs/RateUsController.h"
#include "Systems/RateUs/RateUsUIController.h"
#include "engine/io/AddressOpener.h"

using namespace ShopTests;
using Engine::LogLevel;
using Systems::RateUs::RateUsController;
using Systems::RateUs::RateUsState;

namespace {

// Records the window's loads and unloads instead of asking the scene loader.
class ScriptedRateUs : public RateUsController {
public:
    int loads = 0;
    int unloads = 0;

protected:
    void LoadWindow() override { ++loads; }
    void UnloadWindow() override { ++unloads; }
};

struct AnalyticsListener : Engine::Component {
    // Keeps only string values: a parameter of another type is skipped without a trace. The list
    // is never cleared, so an expectation covers the whole test in order of arrival.
    void On(Services::ConcreteServices::Analytics::CompleteAnalyticsEvent& e) {
        if (e.EventName() != "RateUs") return;
        for (const auto& p : e.Parameters())
            if (const auto* text = std::get_if<std::string>(&p.Value())) params.push_back(p.Name() + "=" + *text);
    }
    std::vector<std::string> params;
};

}  // namespace

class RateUs : public ShopScene {
protected:
    // The opened addresses are static and would leak between tests, hence the reset here and again
    // in the destructor.
    RateUs() {
        Engine::AddressOpener::Reset();
        rules = Engine::SceneObject::Create("RateUs")->AddComponent<ScriptedRateUs>();
        listener = Engine::SceneObject::Create("Analytics")->AddComponent<AnalyticsListener>();
        root->EventManager()->SubscribeTo(listener, &AnalyticsListener::On);
    }
    ~RateUs() override { Engine::AddressOpener::Reset(); }
    void After(double minutes) { clock->now = start + Engine::TimeSpan::FromMinutes(minutes); }
    // A new run: the answer stays in the preferences, the delay starts again.
    void NewRun() {
        // The old controller goes first, so two never exist together; `rules` must be reassigned
        // because its object is gone. The clock is left alone.
        Engine::Runtime::Current().DestroyImmediate(rules->Owner());
        rules = Engine::SceneObject::Create("RateUs")->AddComponent<ScriptedRateUs>();
    }

    Engine::DateTime start = clock->now;
    ScriptedRateUs* rules = nullptr;
    AnalyticsListener* listener = nullptr;
};

TEST_F(RateUs, OnlyIslandAndMenuLoadsShowItAfterTheDelayAndEachShowRestartsTheCooldown) {
    struct Step {
        double minute;
        const char* scene;
        int loads;  // windows shown so far
    };
    // The load at 2 is too early, and 3.5 and 14.1 name a scene that never shows the window. The
    // show at 4 starts the cooldown: 13.9 is 9.9 minutes later and refused, 14.2 is 10.2 minutes
    // later and allowed.
    const std::vector<Step> steps = {
        {0, "FirstScene", 0}, {2, "MenuScene", 0},    {3.5, "GameScene", 0},  {4, "IslandScene", 1},
        {10, "MenuScene", 1}, {13.9, "MenuScene", 1}, {14.1, "GameScene", 1}, {14.2, "MenuScene", 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.scene) + " at " + std::to_string(s.minute));
        After(s.minute);
        rules->OnSceneLoaded(s.scene);
        EXPECT_EQ(rules->loads, s.loads);
    }
    EXPECT_EQ(log.Count(LogLevel::Info, "[RateUsManager] -> Inited"), 1);
    EXPECT_EQ(listener->params, (std::vector<std::string>{"Open=true", "Open=true"}));
}

TEST_F(RateUs, LaterReturnsAfterTheCooldownNoAndYesNeverEvenInANewRun) {
    struct Case {
        RateUsState answer;
        int shownAgain;
    };
    for (const Case& c : std::vector<Case>{{RateUsState::Later, 1}, {RateUsState::No, 0}, {RateUsState::Yes, 0}}) {
        SCOPED_TRACE(Engine::TypeRegistry::EnumName(c.answer));
        // The previous case's answer survives NewRun, and a stored No would keep the window from
        // its first show in the Yes case.
        rules->SetAnswer(RateUsState::None);
        NewRun();
        After(0);
        rules->OnSceneLoaded("FirstScene");
        After(4);
        rules->OnSceneLoaded("MenuScene");
        ASSERT_EQ(rules->loads, 1);
        rules->SetState(c.answer);
        rules->AddTimer();
        After(13.9);
        rules->OnSceneLoaded("IslandScene");
        EXPECT_EQ(rules->loads, 1) << "the cooldown runs";
        After(14.1);
        rules->OnSceneLoaded("IslandScene");
        // Later gives 1 + 1 = 2 windows, No and Yes stay at 1.
        EXPECT_EQ(rules->loads, 1 + c.shownAgain);

        NewRun();
        EXPECT_EQ(rules->Answer(), c.answer);
        After(20);
        rules->OnSceneLoaded("MenuScene");
        After(24);
        rules->OnSceneLoaded("MenuScene");
        EXPECT_EQ(rules->loads, c.shownAgain) << "a new run starts with the delay and keeps the answer";
    }
}

TEST_F(RateUs, TheButtonsStoreTheAnswerOpenTheStoreAndTellAnalytics) {
    auto* window = Engine::SceneObject::Create("Rate us")->AddComponent<Systems::RateUs::RateUsUIController>();
    EXPECT_TRUE(window->IsActive());
    // Unloading is only counted here, so one window can take all three presses.
    window->Btn_Later();
    EXPECT_EQ(rules->Answer(), RateUsState::Later);
    window->Btn_No();
    EXPECT_EQ(rules->Answer(), RateUsState::No);
    window->Btn_Yes();
    EXPECT_EQ(rules->Answer(), RateUsState::Yes);
    EXPECT_EQ(Engine::Prefs::GetInt("RateUsWindowState"), 3);
    const std::string url = "https://store.example/store/apps/details?id=com.isles.sample";
    EXPECT_TRUE(log.Has(LogLevel::Info, "APP_URL: " + url)) << log.Dump();
    EXPECT_EQ(Engine::AddressOpener::Opened(), std::vector<std::string>{url});
    EXPECT_EQ(rules->unloads, 3);
    EXPECT_EQ(listener->params, (std::vector<std::string>{"Answer=Later", "Open=false", "Answer=No", "Open=false",
                                                          "Answer=Yes", "Open=false"}));
}

TEST_F(RateUs, ADamagedStoredAnswerReadsAsNone) {
    // Written behind the controller's back after it exists: Answer() has to check the stored
    // number when asked.
    Engine::Prefs::SetInt("RateUsWindowState", 42);
    EXPECT_EQ(rules->Answer(), RateUsState::None);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[RateUsManager] Unknown stored answer 42: read as None"));
}
