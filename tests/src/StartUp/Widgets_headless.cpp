// The countdown and the scroll view's glide over several frames.
#include <gtest/gtest.h>

#include "CommonCode/Tools/UI/ScrollRectExtended.h"
#include "CommonCode/Tools/UI/Timer.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

class WidgetsTest : public Testing::EngineFixture {};

TEST_F(WidgetsTest, CountdownShowsWholeSecondsLeftAndEndsAtZero) {
    auto* obj = Engine::SceneObject::Create("Timer");
    auto* image = obj->AddComponent<Engine::Image>();
    auto* text = obj->AddComponent<Engine::Text>();
    auto* timer = obj->AddComponent<Tools::UI::Timer>();
    timer->_fillImage = image;
    timer->_timerText = text;
    // Called by hand once the image and text are assigned, so that it can write the starting value
    // to them.
    timer->OnEnable();
    EXPECT_EQ(text->GetText(), "60");
    timer->StartTimer();
    Frame(0.016f);
    // 60 - 0.016 leaves 59.984, and the label drops the fraction.
    EXPECT_EQ(text->GetText(), "59");
    EXPECT_LT(image->FillAmount(), 1.0f);
    // Seventy seconds overrun the sixty of the countdown, so the label and the fill must stop at 0
    // and not go below.
    for (int i = 0; i < 70; ++i) Frame(1.0f);
    EXPECT_EQ(text->GetText(), "0");
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(WidgetsTest, VerticalOnlyGlideKeepsXAndCompletesOnYAlone) {
    auto* view = Engine::SceneObject::Create("Scroll");
    auto* content = Engine::SceneObject::Create("Content");
    content->GetTransform().SetParent(&view->GetTransform(), false);
    content->GetTransform().SetSizeDelta({500, 800});
    // The x of -30 differs from the -400 asked for below, so a glide that moved sideways would
    // show.
    content->GetTransform().SetAnchoredPosition({-30, 0});
    auto* scroll = view->AddComponent<Tools::UI::ScrollRectExtended>();
    scroll->SetContent(&content->GetTransform());
    scroll->SetHorizontal(false);
    int completed = 0;
    Engine::Vector2 reported;
    scroll->OnCompleteMoving.Add([&](Engine::Vector2 target, Engine::Transform*) {
        ++completed;
        reported = target;
    });
    scroll->CenterAt(Engine::Vector2{-400, -2000}, 10.0f, false);  // y clamps to -800
    // The frame limit ends the loop if the event never comes, and the ASSERT then reports it.
    for (int i = 0; i < 600 && completed == 0; ++i) Frame();
    ASSERT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(reported.x, -30.0f);
    EXPECT_FLOAT_EQ(reported.y, -800.0f);
    EXPECT_FLOAT_EQ(content->GetTransform().AnchoredPosition().x, -30.0f);
    // The event reports the exact target, while the content itself only has to be within 0.32 of
    // it.
    EXPECT_NEAR(content->GetTransform().AnchoredPosition().y, -800.0f, 0.32f);
}
