// The tip queue against the unscaled clock: dedupe, lifetimes from queueing, priority choice.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "engine/time/Time.h"
#include "Game/Tips/TipsListener.h"
#include "Game/Tips/TipsManager.h"
#include "LocalizationTestSupport.h"

using namespace Game::Tips;

namespace {

class TipsTest : public Testing::LocalizationFixture {
protected:
    TipsTest() {
        auto* root = Engine::SceneObject::Create("Tips");
        manager = root->AddComponent<TipsManager>();
        auto* panelObj = Engine::SceneObject::Create("TipPanel");
        panel = panelObj->AddComponent<TipsUIController>();
        panel->_panel = Engine::CreateChild(*panelObj, "Panel");
        panel->_tipText = panel->_panel->AddComponent<Engine::Text>();
        manager->UIContoller = panel;
        Frame();  // first frame hides the panel
    }
    // Steps one frame of `dt` seconds (unscaled time advances by dt whatever the time scale).
    void Step(float dt) { runtime->Step(dt); }
    std::string Shown() const { return panel->_panel->ActiveSelf() ? panel->_tipText->GetText() : std::string{}; }
    std::string Current() const { return manager->CurrentTip() ? manager->CurrentTip()->Message : std::string{}; }

    TipsManager* manager = nullptr;
    TipsUIController* panel = nullptr;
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

TEST_F(TipsTest, OnDemandManagerAndListener) {
    runtime->DestroyImmediate(manager->Owner());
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
    Step(0.1f);  // no panel: still chosen, nothing shown
    EXPECT_EQ(made->CurrentTip()->Message, "Not enough gold!");
}

}  // namespace
