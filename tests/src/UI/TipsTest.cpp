// The tip queue against the unscaled clock: dedupe, lifetimes from queueing, priority choice.
#include <gtest/gtest.h>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/View/UIManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "engine/time/Time.h"
#include "Game/Tips/TipsListener.h"
#include "Game/Tips/TipsManager.h"
#include "LocalizationTestSupport.h"

using namespace Game::Tips;

namespace TipsBusTest {
struct NoGold : TipsListener::ITipMessage {
    std::string text = "Not enough gold!";
    std::string Message() const override { return text; }
};
// The root without the services framework.
class Root : public AppRoot::ApplicationManager {
protected:
    void CreateServices() override {}
};
}  // namespace TipsBusTest

ENGINE_TYPE_AS(TipsBusTestNoGold, TipsBusTest::NoGold, "TipsBusTest.NoGold")
    .Implements<Game::Tips::TipsListener::ITipMessage>();

namespace {

class TipsTest : public Testing::LocalizationFixture {
protected:
    TipsTest() {
        auto* root = Engine::SceneObject::Create("Tips");
        manager = root->AddComponent<TipsManager>();
        // Built inactive and prepared as a scene load prepares its views, then shown.
        auto* panelObj = Engine::SceneObject::Create("TipPanel");
        panelObj->SetActive(false);
        panel = panelObj->AddComponent<TipsUIController>();
        panel->_panel = Engine::CreateChild(*panelObj, "Panel");
        panel->_tipText = panel->_panel->AddComponent<Engine::Text>();
        panel->Reset();
        views->InitializeView(panel);
        panelObj->SetActive(true);
        manager->UIContoller = panel;
        Frame();  // first frame hides the panel
    }
    // Steps one frame of `dt` seconds (unscaled time advances by dt whatever the time scale).
    void Step(float dt) { runtime->Step(dt); }
    std::string Shown() const { return panel->_panel->ActiveSelf() ? panel->_tipText->GetText() : std::string{}; }
    std::string Current() const { return manager->CurrentTip() ? manager->CurrentTip()->Message : std::string{}; }

    std::shared_ptr<Architecture::Core::View::UIManager> views =
        Architecture::Core::View::UIManager::Create(nullptr, nullptr, nullptr);
    TipsManager* manager = nullptr;
    TipsUIController* panel = nullptr;
};

// An activation animation that never finishes on its own.
struct HeldAnimation : Engine::Component, Architecture::Core::View::IActivateAnimation {
    int asked = 0;
    void SetActiveAnimation(bool, std::function<void()>) override { ++asked; }
};

TEST_F(TipsTest, PanelStartsHiddenAndAQueuedTipShowsOnTheNextFrame) {
    EXPECT_FALSE(panel->_panel->ActiveSelf());
    manager->AddTip("Inventory is full!", 3, 0);
    EXPECT_EQ(Current(), "");
    Step(0.1f);
    EXPECT_EQ(Shown(), "Inventory is full!");
    EXPECT_EQ(panel->_tipText->GetColor(), Engine::Color(1, 1, 1, 1));
}

TEST_F(TipsTest, ChoiceTable) {
    // Each row: at unscaled time t (seconds from the start of the row), queue a tip, then after
    // stepping to t the tip on screen is `shown` ("" = panel hidden).
    struct Row {
        float t;
        const char* queue;  // nullptr: queue nothing
        float life;
        int priority;
        const char* shown;
    };
    const std::vector<std::vector<Row>> scripts = {
        // A (0) then B (1) while A shows: A stays until it expires, then B.
        {{0.0f, "A", 1.0f, 0, "A"}, {0.5f, "B", 3.0f, 1, "A"}, {1.2f, nullptr, 0, 0, "B"}},
        // B (1) on screen, then A (0): when B expires one frame shows nothing, then A.
        {{0.0f, "B", 1.0f, 1, "B"}, {0.5f, "A", 3.0f, 0, "B"}, {1.2f, nullptr, 0, 0, ""}, {1.3f, nullptr, 0, 0, "A"}},
        // A lifetime runs from queueing: C waits behind a higher tip and expires unseen.
        {{0.0f, "H", 2.0f, 5, "H"}, {0.1f, "C", 1.0f, 0, "H"}, {2.1f, nullptr, 0, 0, ""}, {2.2f, nullptr, 0, 0, ""}},
        // The same text twice within its lifetime shows once, for the first request's lifetime.
        {{0.0f, "Inventory is full!", 1.0f, 0, "Inventar voll!"},
         {0.5f, "Inventory is full!", 10.0f, 9, "Inventar voll!"},
         {1.1f, nullptr, 0, 0, ""},
         {1.2f, "Inventory is full!", 1.0f, 0, "Inventar voll!"}},
    };
    languages->ChangeLanguage("de-DE");
    for (std::size_t s = 0; s < scripts.size(); ++s) {
        // Drain what an earlier script left.
        Step(20.0f);
        Step(0.01f);
        ASSERT_EQ(Current(), "") << "script " << s;
        float now = 0.0f;
        for (const Row& r : scripts[s]) {
            if (r.t > now) {
                Step(r.t - now);
                now = r.t;
            }
            if (r.queue) {
                manager->AddTip(r.queue, r.life, r.priority);
                Step(0.0f);  // the choice runs on the frame after queueing
            }
            EXPECT_EQ(Shown(), r.shown) << "script " << s << " at " << r.t;
        }
    }
}

// The panel's own SetActive stands in for the controller's: no animation, the panel switches at once.
TEST_F(TipsTest, ShowingAndHidingSkipTheActivationAnimation) {
    auto* animation = panel->Owner()->AddComponent<HeldAnimation>();
    views->InitializeView(panel);
    manager->AddTip("Inventory is full!", 1.0f, 0);
    Step(0.1f);
    EXPECT_TRUE(panel->_panel->ActiveSelf());
    EXPECT_TRUE(panel->_tipText->Enabled());
    Step(1.0f);
    EXPECT_FALSE(panel->_panel->ActiveSelf());
    EXPECT_FALSE(panel->_tipText->Enabled());
    EXPECT_EQ(animation->asked, 0);
}

TEST_F(TipsTest, TipsAgeOnUnscaledTimeWhilePaused) {
    Engine::Time::SetScale(0.0f);
    manager->AddTip("Paused", 1.0f, 0);
    Step(0.5f);
    EXPECT_EQ(Current(), "Paused");
    Step(0.6f);
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(panel->_panel->ActiveSelf());
}

TEST_F(TipsTest, TheLabelIsSetOnlyWhenTheShownTipChanges) {
    manager->AddTip("One", 5.0f, 0);
    Step(0.1f);
    panel->_tipText->SetText("touched");
    Step(0.1f);
    EXPECT_EQ(panel->_tipText->GetText(), "touched");
}

// No manager in the scene: the first read makes "~TipsManager" (no panel); once that object is gone
// nothing is made again until a new manager registers.
class TipsOnDemandTest : public Testing::LocalizationFixture {};

TEST_F(TipsOnDemandTest, OnDemandManagerAndListener) {
    TipsManager* made = TipsManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner()->Name(), "~TipsManager");
    EXPECT_EQ(TipsManager::Instance(), made);

    struct TipMessage : TipsListener::ITipMessage {
        std::string Message() const override { return "Not enough gold!"; }
    };
    auto* listener = Engine::SceneObject::Create("Listener")->AddComponent<TipsListener>();
    listener->OnTipMessage(TipMessage{});
    ASSERT_EQ(made->Queue().size(), 1u);
    EXPECT_EQ(made->Queue()[0]->ExpirationTime, 3.0f);
    EXPECT_EQ(made->Queue()[0]->Priority, 0);
    runtime->Step(0.1f);  // no panel: still chosen, nothing shown
    EXPECT_EQ(made->CurrentTip()->Message, "Not enough gold!");

    runtime->DestroyImmediate(made->Owner());
    EXPECT_EQ(TipsManager::Instance(), nullptr);
    listener->OnTipMessage(TipMessage{});  // dropped with a log line, no crash
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[TipsListener] No TipsManager: tip dropped: Not enough gold!"));
}

// A tip message pushed on the root's bus reaches the queue while the listener is enabled.
TEST_F(TipsOnDemandTest, BusMessagesReachTheQueueWhileTheListenerIsEnabled) {
    auto* root = Engine::SceneObject::Create("Root")->AddComponent<TipsBusTest::Root>();
    auto* bus = root->EventManager();
    ASSERT_NE(bus, nullptr);
    auto* listener = Engine::SceneObject::Create("Listener")->AddComponent<TipsListener>();
    EXPECT_EQ(listener->EventManager(), bus);
    TipsManager* manager = TipsManager::Instance();

    bus->PushEvent(TipsBusTest::NoGold{});
    ASSERT_EQ(manager->Queue().size(), 1u);
    EXPECT_EQ(manager->Queue()[0]->Message, "Not enough gold!");
    EXPECT_EQ(manager->Queue()[0]->ExpirationTime, 3.0f);
    EXPECT_EQ(manager->Queue()[0]->Priority, 0);

    listener->SetEnabled(false);
    TipsBusTest::NoGold whileOff;
    whileOff.text = "While off";
    bus->PushEvent(whileOff);
    EXPECT_EQ(manager->Queue().size(), 1u);

    listener->SetEnabled(true);
    listener->SetEnabled(true);  // enabling twice still subscribes once
    EXPECT_EQ(bus->SubscribedCount<TipsListener::ITipMessage>(), 1);
    bus->PushEvent(whileOff);
    ASSERT_EQ(manager->Queue().size(), 2u);
    EXPECT_EQ(manager->Queue()[1]->Message, "While off");
}

TEST_F(TipsOnDemandTest, AListenerWithoutARootSaysSo) {
    Engine::SceneObject::Create("Listener")->AddComponent<TipsListener>();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[TipsListener] No event bus: tip messages are not received"));
}

}  // namespace
