// The fishing attempt with its screens, scripted draws and fixed frames: bite waits and pull windows
// in turn, a pull inside a window or the one-minute time-out gives one drop of the "FishingSystem"
// table, a skip gives nothing, and a pull outside a window does nothing.
#include <gtest/gtest.h>

#include "../Drop/DropScene.h"
#include "Game/Fishing/FishingManager.h"
#include "Game/Fishing/FishingPullUIController.h"
#include "Game/Fishing/FishingSwipeUIController.h"
#include "Game/Fishing/FishingUIController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "engine/ui/PointerEvents.h"

using namespace DropTests;
using Game::Fishing::FishingManager;
using Game::Fishing::FishingPullUIController;
using Game::Fishing::FishingUIController;

namespace {

constexpr float kStep = 0.25f;

template <class T>
T* Screen(Engine::SceneObject& parent, const char* name) {
    auto* view = Engine::CreateChild(parent, name)->AddComponent<T>();
    view->Reset();
    return view;
}

class Fishing : public DropScene {
protected:
    Fishing() {
        {
            Engine::Runtime::Batch batch(*runtime);
            auto* root = Engine::SceneObject::Create("Screens")->AddComponent<Game::UI::GameUIManager>();
            hud = Screen<Game::UI::GameCanvasUIController>(*root->Owner(), "HudCanvas");
            screen = Screen<FishingUIController>(*root->Owner(), "Fishing");
            pull = Screen<FishingPullUIController>(*screen->Owner(), "Pull");
            pull->_pullButton = Engine::CreateChild(*pull->Owner(), "PullButton")->AddComponent<Engine::Button>();
            pull->_marker = Engine::CreateChild(*pull->Owner(), "Marker")->AddComponent<Engine::Image>();
            pull->_tip = Engine::CreateChild(*pull->Owner(), "Tip");
            auto* swipe = Screen<Game::Fishing::FishingSwipeUIController>(*screen->Owner(), "Swipe");
            screen->_skipButton = Engine::CreateChild(*screen->Owner(), "Skip")->AddComponent<Engine::Button>();
            screen->Title = Engine::CreateChild(*screen->Owner(), "Title")->AddComponent<Engine::Text>();
            root->panels = {Engine::Ref<Architecture::Core::View::UIController>(hud),
                            Engine::Ref<Architecture::Core::View::UIController>(screen)};
            screen->panels = {Engine::Ref<Architecture::Core::View::UIController>(pull),
                              Engine::Ref<Architecture::Core::View::UIController>(swipe)};
            root->CollectChildren();
            screen->CollectChildren();

            auto* object = Engine::SceneObject::Create("Fishing");
            object->AddComponent<Patterns::ECS::GameEntity>();
            fishing = object->AddComponent<FishingManager>();
            fishing->UiController = screen;
        }
        FishingManager::OnStartEvent().Add(fishing, [this] { trace.push_back("start"); });
        FishingManager::OnFishingBreak().Add(fishing, [this] { trace.push_back("break"); });
        FishingManager::OnFinishFishing().Add(fishing, [this](bool ok) { trace.push_back(ok ? "caught" : "lost"); });
        Frame();  // the drop module takes its table, the HUD is shown
    }

    // What the player's finger does: a click counts only on an interactable, shown button.
    static void Press(Engine::Button* button) {
        Engine::PointerData data;
        button->OnPointerClick(data);
    }
    // Frames of kStep for `seconds`; counts the pull windows that opened.
    void Play(float seconds) {
        for (float t = 0.0f; t < seconds; t += kStep) {
            Frame(kStep);
            const bool open = pull->Interactable();
            windows += open && !wasOpen;
            wasOpen = open;
        }
    }

    Game::UI::GameCanvasUIController* hud = nullptr;
    FishingUIController* screen = nullptr;
    FishingPullUIController* pull = nullptr;
    FishingManager* fishing = nullptr;
    std::vector<std::string> trace;
    int windows = 0;
    bool wasOpen = false;
};

TEST_F(Fishing, EveryEnding) {
    enum class End { PullInWindow, TimeOut, Skip };
    struct Case {
        const char* name;
        End end;
        std::vector<std::string> trace;
        std::vector<std::string> got;
    };
    const Case cases[] = {
        {"pull in the first window", End::PullInWindow, {"start", "break", "caught"}, {"1 RawFish"}},
        {"time-out", End::TimeOut, {"start", "break", "caught"}, {"1 RawFish"}},
        {"skip", End::Skip, {"start", "break"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        got.clear();
        // Bite waits 20 s, pull windows 2 s; the single roll then stops at the fish (0.1 < 0.6).
        Engine::Random::Script({1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
        fishing->StartFishing();
        fishing->StartFishing();  // one runs already
        ASSERT_TRUE(fishing->IsActive());
        EXPECT_TRUE(screen->IsActive());
        EXPECT_FALSE(hud->IsActive());
        EXPECT_EQ(screen->Title->GetText(), "Wait for the bite.");
        EXPECT_TRUE(pull->IsActive());

        Play(5.0f);
        Press(pull->_pullButton.Get());  // no bite yet: nothing happens
        EXPECT_TRUE(fishing->IsActive());
        EXPECT_EQ(trace, std::vector<std::string>{"start"});

        switch (c.end) {
            case End::PullInWindow:
                Play(15.5f);
                ASSERT_TRUE(pull->Interactable()) << "the first window is open";
                Engine::Random::Script({0.1f});
                Press(pull->_pullButton.Get());
                break;
            case End::TimeOut:
                Engine::Random::Script({1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
                Play(54.0f);
                EXPECT_TRUE(fishing->IsActive());
                Engine::Random::Script({0.1f});
                Play(1.5f);
                break;
            case End::Skip: Press(screen->_skipButton.Get()); break;
        }
        EXPECT_FALSE(fishing->IsActive());
        EXPECT_EQ(trace, c.trace);
        EXPECT_EQ(got, c.got);
        EXPECT_TRUE(hud->IsActive()) << "back on the game canvas";
        EXPECT_FALSE(screen->IsActive());
        Play(70.0f);  // nothing runs on
        EXPECT_EQ(trace, c.trace);
        for (const auto& r : inventory->AllRecords()) inventory->Discard(r, r->Count(), nullptr);
    }
}

// Bites of 10 to 20 s and windows of 0.75 to 2 s: between two and five windows in a minute.
TEST_F(Fishing, TwoToFiveWindowsAMinute) {
    for (const float draw : {0.0f, 1.0f}) {
        SCOPED_TRACE(draw);
        windows = 0;
        Engine::Random::Script(std::vector<float>(12, draw));
        fishing->StartFishing();
        Play(61.0f);
        EXPECT_FALSE(fishing->IsActive());
        EXPECT_EQ(windows, draw == 0.0f ? 5 : 2);
    }
}

// Without rows of its source the drop module falls back to the source's own item; there is none of
// that name, so a catch may give nothing, and nothing fails.
TEST_F(Fishing, ATableWithoutRowsMayGiveNothing) {
    auto balance = std::make_shared<FishingManager::FishingBalance>();
    balance->SetSourceName("NoFishHere");
    fishing->DropModule()->SetDropItems(std::nullopt);
    fishing->DropModule()->Initialize(balance);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[DropModule] Drop Not Found NoFishHere"));
    fishing->StartFishing();
    Play(61.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "break", "caught"}));
    EXPECT_TRUE(inventory->AllRecords().empty());
}

}  // namespace
