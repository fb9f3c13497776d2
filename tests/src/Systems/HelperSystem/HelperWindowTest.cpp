// The hint window as the game builds it: the view of a row's position, typing, the highlight frame
// or the dimmer, the gesture hand, hiding, and the class-wide state signal.
#include <gtest/gtest.h>

#include "HelperFixture.h"
#include "Systems/HelperSystem/UI/Helper/HelperUIView.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/camera/Screen.h"
#include "engine/time/Time.h"

using namespace HelperTests;
using HelperSystem::Data::HelperMessageData;
using Gesture = UI::Gestures::GestureManager::GestureType;
using UI::Helper::HelperUIPositionType;
using UI::Helper::HelperUIView;

namespace {

class HelperWindowTest : public HelperFixture {
protected:
    HelperWindowTest() { window = Content::Scenes::HelperSceneContent::BuildWindow(); }

    static std::shared_ptr<HelperMessageData> MakeRow(
        HelperUIPositionType position = HelperUIPositionType::BottomLeft) {
        auto row = std::make_shared<HelperMessageData>();
        row->MessageID = MessageType::RunButton;
        row->PositionID = position;
        row->LocalizationKey = "abc";  // no text: the key shows
        return row;
    }
    HelperUIView* View(const char* name) const {
        for (const auto& c : window->_views)
            if (c.View && c.View->Owner()->Name() == name) return c.View.Get();
        return nullptr;
    }
    Engine::SceneObject* Hand() const { return window->_gestureManager->_hand.Get(); }
    int ActionId() const {
        return window->_gestureManager->_handAnimator->GetInteger(UI::Gestures::GestureManager::ACTION_ID);
    }
};

}  // namespace

TEST_F(HelperWindowTest, ARowShowsInTheViewOfItsPosition) {
    std::vector<std::pair<bool, std::string>> signals;
    auto token = HelperUIController::OnViewStateChanged.Add(
        [&](bool active, Engine::SceneObject* view) { signals.emplace_back(active, view->Name()); });
    window->HideMessage();  // no view shown yet: no signal
    EXPECT_TRUE(signals.empty());

    window->ShowMessage(MakeRow(HelperUIPositionType::TopLeft), true);
    EXPECT_TRUE(window->IsShowing());
    EXPECT_TRUE(View("TopLeft")->Owner()->ActiveSelf());
    EXPECT_FALSE(View("TopCenter")->Owner()->ActiveSelf());
    EXPECT_TRUE(window->OptionalBlockShown());
    window->HideMessage();
    EXPECT_FALSE(window->IsShowing());
    EXPECT_EQ(window->ShownMessage(), nullptr);
    EXPECT_EQ(signals, (std::vector<std::pair<bool, std::string>>{{true, "TopLeft"}, {false, "TopLeft"}}));

    // A position without a view, and a null row, show nothing.
    auto lost = MakeRow(static_cast<HelperUIPositionType>(7));
    window->ShowMessage(lost, false);
    window->ShowMessage(nullptr, false);
    EXPECT_FALSE(window->IsShowing());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "<color=red>HELPER::can't find view!</color>"));
    EXPECT_EQ(signals.size(), 2u);

    // Switching the window off hides the message and both panels.
    window->ShowMessage(MakeRow(), false);
    window->SetActive(false);
    EXPECT_FALSE(window->IsShowing());
    EXPECT_FALSE(window->Panel->ActiveSelf());
    EXPECT_FALSE(window->PanelHand->ActiveSelf());
    window->SetActive(true);
    EXPECT_TRUE(window->Panel->ActiveSelf());
    HelperUIController::OnViewStateChanged.Remove(token);
}

TEST_F(HelperWindowTest, HighlightDimmerAndHand) {
    auto row = MakeRow();
    row->IsHighlightActive = true;
    row->HighlightOffset = {0.3f, -0.25f};
    row->HighlightScale = {2.0f, 1.5f};
    row->IsGestureActive = false;
    row->Gesture = Gesture::SlideVerticalUp;
    row->GestureOffset = {12.0f, -4.0f};
    window->ShowMessage(row, true);
    Engine::Transform* frame = window->HighlightBG();
    EXPECT_TRUE(frame->Owner()->ActiveSelf());
    EXPECT_FALSE(window->_solid_bg->ActiveSelf());
    EXPECT_EQ(frame->AnchorMin(), Engine::Vector2(0.3f, 0.75f));  // a negative y counts from the top
    EXPECT_EQ(frame->AnchorMax(), Engine::Vector2(0.3f, 0.75f));
    EXPECT_EQ(frame->AnchoredPosition(), Engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(frame->LocalScale(), Engine::Vector3(2.0f, 1.5f, 0.0f));
    // The highlight without its own gesture taps, and the row keeps Tap for later.
    EXPECT_TRUE(Hand()->ActiveInHierarchy());
    EXPECT_EQ(ActionId(), static_cast<int>(Gesture::Tap));
    EXPECT_EQ(row->Gesture, Gesture::Tap);
    EXPECT_EQ(Hand()->GetTransform().LocalPosition(), Engine::Vector3(12.0f, -4.0f, 0.0f));
    window->HideMessage();
    row->IsGestureActive = true;
    window->ShowMessage(row, true);
    EXPECT_EQ(ActionId(), static_cast<int>(Gesture::Tap));
    window->HideMessage();
    EXPECT_FALSE(frame->Owner()->ActiveSelf());
    EXPECT_FALSE(window->_gestureRoot->ActiveSelf());

    // Without the highlight: the dimmer, and no hand even with a gesture of its own.
    auto plain = MakeRow();
    plain->IsGestureActive = true;
    plain->Gesture = Gesture::SlideHorizontalBoth;
    window->ShowMessage(plain, false);
    EXPECT_TRUE(window->_solid_bg->ActiveSelf());
    EXPECT_FALSE(frame->Owner()->ActiveSelf());
    EXPECT_FALSE(Hand()->ActiveInHierarchy());
}

TEST_F(HelperWindowTest, TheHandMirrorsRightOfTheMiddleOnly) {
    const float half = static_cast<float>(Engine::Screen::Width() / 2);
    const std::pair<float, float> cases[] = {{half + 1.0f, -1.0f}, {half, 1.0f}, {100.0f, 1.0f}};
    for (const auto& [x, side] : cases) {
        SCOPED_TRACE(x);
        window->HighlightBG()->SetLocalPosition({x, 200.0f, 0.0f});
        auto row = MakeRow();
        row->IsHighlightActive = true;
        window->ShowMessage(row, false);
        EXPECT_EQ(window->GestureRoot()->LocalPosition(), Engine::Vector3(x, 200.0f, 0.0f));
        EXPECT_EQ(Hand()->GetTransform().LocalScale().x, side);
        window->HideMessage();
    }
}

TEST_F(HelperWindowTest, HidingReleasesAPauseAtTimeScaleZero) {
    Systems::TimeManager::TimeManager::SetTimeScale(0.0f, 0);
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    window->ShowMessage(MakeRow(), false);
    window->HideMessage();
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
}

TEST_F(HelperWindowTest, TypingShowsEveryPrefixThenReportsTheEnd) {
    HelperUIView* view = View("BottomLeft");
    int completed = 0;
    view->OnCompletePrint.Add([&] { ++completed; });
    // Delay 0: one character per frame, n + 1 states.
    window->ShowMessage(MakeRow(), false);
    std::vector<std::string> states{view->_messageLabel->GetText()};
    for (int i = 0; i < 4; ++i) {
        Frame();
        states.push_back(view->_messageLabel->GetText());
    }
    EXPECT_EQ(states, (std::vector<std::string>{"", "a", "ab", "abc", "abc"}));
    EXPECT_EQ(completed, 1);

    // Real time: a paused game types on; a new row restarts the typing.
    auto slow = MakeRow();
    slow->TypingSpeed = 0.05f;
    slow->LocalizationKey = "héllo";
    Engine::Time::SetScale(0.0f);
    window->ShowMessage(slow, false);
    Frames(4, 0.02f);  // 0.08 s: the second state is held
    EXPECT_EQ(view->_messageLabel->GetText(), "h");
    window->ShowMessage(slow, false);
    EXPECT_EQ(view->_messageLabel->GetText(), "");
    Frames(20, 0.02f);
    EXPECT_EQ(view->_messageLabel->GetText(), "héllo");  // never half a character
    EXPECT_EQ(completed, 2);
    // Hiding ends the typing quietly.
    window->ShowMessage(slow, false);
    window->HideMessage();
    Frames(20, 0.02f);
    EXPECT_EQ(completed, 2);
}
