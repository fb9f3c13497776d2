/*
 * Exercises the UI widgets one by one: buttons, sliders, dropdowns, input fields, toggles, image
 * fades, layout groups and scroll views. A test typically builds a widget under the fixture's
 * canvas, adds listeners that record into locals, then changes it from code or through the driver
 * and compares both state and recorded events. Much of the checking is about when an event must
 * not fire, such as on an unchanged or clamped value. Fades and the grid need frames to advance,
 * while the row is laid out by a direct canvas update.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UITestSupport.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace Engine;

class Widgets : public UITest::UIFixture {};

TEST_F(Widgets, ButtonListenersWiredCountAndInteractable) {
    auto* o = Rect("Play", canvasObject, 0, 0, 100, 50);
    auto* b = o->AddComponent<Button>();
    int wired = 0, runtimeCalls = 0;
    // Wired calls are counted apart from run-time listeners and survive RemoveAllListeners.
    b->OnClick().AddWired([&] { ++wired; });
    auto t1 = b->OnClick().AddListener([&] { ++runtimeCalls; });
    b->OnClick().AddListener([&] { ++runtimeCalls; });
    EXPECT_EQ(b->OnClick().WiredCount(), 1);
    EXPECT_EQ(b->OnClick().ListenerCount(), 2u);

    ASSERT_TRUE(driver.Click("Canvas/Play"));
    EXPECT_EQ(wired, 1);
    EXPECT_EQ(runtimeCalls, 2);

    b->OnClick().RemoveListener(t1);
    ASSERT_TRUE(driver.Click("Canvas/Play"));
    // One listener is left after the removal, so the count goes from 2 to 3.
    EXPECT_EQ(runtimeCalls, 3);
    b->OnClick().RemoveAllListeners();
    EXPECT_EQ(b->OnClick().ListenerCount(), 0u);
    EXPECT_EQ(b->OnClick().WiredCount(), 1);

    // Not interactable: the driver refuses, a pointer click does nothing, code can still click.
    b->SetInteractable(false);
    EXPECT_FALSE(driver.Click("Canvas/Play"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "\"Canvas/Play\" is not interactable"));
    // Addresses the button directly, without the driver's check, so the button itself has to
    // ignore the click. The wired count stays at the 2 reached by the earlier clicks.
    driver.Events().PointerDownOn(-1, {10, 10}, o);
    driver.Events().PointerUpOn(-1, {10, 10}, o);
    EXPECT_EQ(wired, 2);
    b->Click();
    EXPECT_EQ(wired, 3);
}

TEST_F(Widgets, SliderClampsRoundsAndNotifiesOnChangeOnly) {
    struct Case {
        float min, max;
        bool whole;
        float input, expected;
    } cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 2.0f, 1.0f},    {0, 1, false, -3.0f, 0.0f},
        {0, 10, true, 2.5f, 2.0f},   {0, 10, true, 3.5f, 4.0f},    {0, 10, true, 11.0f, 10.0f},
        {5, 5, false, 9.0f, 5.0f},   {-2, 2, false, -1.5f, -1.5f},
    };
    for (const auto& c : cases) {
        auto* o = SceneObject::Create("S");
        auto* s = o->AddComponent<Slider>();
        s->SetMinValue(c.min);
        s->SetMaxValue(c.max);
        s->SetWholeNumbers(c.whole);
        // Starts from the minimum without an event, so one event is expected exactly when the
        // result differs from it. An input of -3 clamps to 0, which is the start value, and stays
        // silent.
        s->SetValueWithoutNotify(c.min);
        std::vector<float> seen;
        s->OnValueChanged().AddListener([&](float v) { seen.push_back(v); });
        s->SetValue(c.input);
        EXPECT_FLOAT_EQ(s->Value(), c.expected) << c.input;
        EXPECT_EQ(seen.size(), c.expected != c.min ? 1u : 0u) << c.input;
        s->SetValue(c.input);  // same value again: no event
        EXPECT_EQ(seen.size(), c.expected != c.min ? 1u : 0u);
        runtime->DestroyImmediate(o);
    }
    auto* s = SceneObject::Create("S")->AddComponent<Slider>();
    s->SetValue(std::nanf(""));
    // NaN is refused with an error and the value stays 0. Clamping by comparisons alone would not
    // catch it, since comparisons with NaN are false.
    EXPECT_EQ(s->Value(), 0.0f);
    EXPECT_TRUE(log.Has(LogLevel::Error, "NaN"));
}

TEST_F(Widgets, SliderThroughTheDriver) {
    auto* o = Rect("Volume", canvasObject, 0, 0, 100, 20);
    auto* s = o->AddComponent<Slider>();
    s->SetMaxValue(10.0f);
    // An out-of-range value still counts as success: 42 is clamped to the maximum of 10.
    EXPECT_TRUE(driver.SetSlider("Canvas/Volume", 42.0f));
    EXPECT_EQ(s->Value(), 10.0f);
    EXPECT_FALSE(driver.SetSlider("Canvas", 1.0f));
    EXPECT_TRUE(log.Has(LogLevel::Error, "[UIDriver] \"Canvas\" has no Slider"));
}

TEST_F(Widgets, DropdownOptionsValueCaptionAndEvents) {
    auto* o = Rect("Status", canvasObject, 0, 0, 200, 40);
    auto* d = o->AddComponent<Dropdown>();
    auto* caption = Rect("Label", o, 0, 0, 200, 40, false)->AddComponent<Text>();
    d->SetCaptionText(caption);
    std::vector<int> seen;
    d->OnValueChanged().AddListener([&](int v) { seen.push_back(v); });
    d->AddOptions(std::vector<std::string>{"Online", "Away", "Busy"});
    // Adding options refreshes the caption for value 0 but raises no event, as the recorded list
    // further down confirms.
    EXPECT_EQ(caption->GetText(), "Online");

    EXPECT_TRUE(driver.ChooseOption("Canvas/Status", "Busy"));
    EXPECT_EQ(d->Value(), 2);
    EXPECT_EQ(caption->GetText(), "Busy");
    EXPECT_FALSE(d->IsExpanded());
    d->SetValue(99);  // clamped to the last option: no change
    EXPECT_EQ(d->Value(), 2);
    d->SetValue(-4);
    EXPECT_EQ(d->Value(), 0);
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));

    // The driver refuses a bad index, whereas SetValue clamps it. With three options the valid
    // indexes are 0 to 2.
    EXPECT_FALSE(driver.ChooseOption("Canvas/Status", 3));
    EXPECT_TRUE(log.Has(LogLevel::Error, "option 3 out of range for \"Canvas/Status\" (3 options)"));
    EXPECT_FALSE(driver.ChooseOption("Canvas/Status", "Gone"));

    d->ClearOptions();
    EXPECT_EQ(d->Value(), 0);
    EXPECT_EQ(caption->GetText(), "");
    // Clearing resets value and caption silently, so the count stays at two.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Widgets, InputFieldTypingEndEditAndKeys) {
    auto* o = Rect("Chat", canvasObject, 0, 0, 300, 40);
    auto* f = o->AddComponent<InputField>();
    f->SetCharacterLimit(5);
    std::vector<std::string> changed, ended;
    f->OnValueChanged().AddListener([&](std::string s) { changed.push_back(s); });
    f->OnEndEdit().AddListener([&](std::string s) { ended.push_back(s); });

    // The limit of 5 drops the rest of the text. The change event fires once per accepted
    // character, and the end event once after typing.
    ASSERT_TRUE(driver.Type("Canvas/Chat", "hello world"));
    EXPECT_EQ(f->GetText(), "hello");
    EXPECT_EQ(changed, (std::vector<std::string>{"h", "he", "hel", "hell", "hello"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"hello"}));
    EXPECT_FALSE(f->IsFocused());

    // Typing without ending, then Return through the key path.
    ASSERT_TRUE(driver.Type("Canvas/Chat", "", false));
    ASSERT_TRUE(driver.PressKey("Backspace"));
    EXPECT_EQ(f->GetText(), "hell");
    ASSERT_TRUE(driver.PressKey("Return"));
    EXPECT_EQ(ended.back(), "hell");
    // The previous Return ended the edit and the focus, so this key goes to the sink, which the
    // fixture left empty.
    EXPECT_FALSE(driver.PressKey("Return"));  // nothing focused and no sink
    EXPECT_TRUE(log.Has(LogLevel::Error, "[UIDriver] no key sink for key \"Return\""));

    std::vector<std::string> keys;
    // One key press reaches the sink as a down call followed by an up call.
    UIDriver::SetKeySink([&](const std::string& k, bool down) { keys.push_back(k + (down ? "+" : "-")); });
    EXPECT_TRUE(driver.PressKey("Escape"));
    EXPECT_EQ(keys, (std::vector<std::string>{"Escape+", "Escape-"}));
}

TEST_F(Widgets, ToggleGroupKeepsOneOn) {
    auto* g = SceneObject::Create("Tabs")->AddComponent<ToggleGroup>();
    Toggle* t[3];
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        auto* o = Rect("Tab" + std::to_string(i), canvasObject, 100.0f * i, 0, 100, 40);
        t[i] = o->AddComponent<Toggle>();
        t[i]->SetGroup(g);
        // i is captured by value because the listener outlives the loop variable.
        t[i]->OnValueChanged().AddListener(
            [&, i](bool on) { seen.push_back(std::to_string(i) + (on ? "on" : "off")); });
    }
    t[0]->SetIsOn(true);
    ASSERT_TRUE(driver.Click("Canvas/Tab2"));
    EXPECT_FALSE(t[0]->IsOn());
    EXPECT_TRUE(t[2]->IsOn());
    // The toggle that was on reports off before the new one reports on.
    EXPECT_EQ(seen, (std::vector<std::string>{"0on", "0off", "2on"}));
    // Clicking the toggle that is on would leave the group with none, so it is refused until
    // switching off is allowed.
    ASSERT_TRUE(driver.Click("Canvas/Tab2"));  // no switch-off: stays on
    EXPECT_TRUE(t[2]->IsOn());
    g->SetAllowSwitchOff(true);
    ASSERT_TRUE(driver.SetToggle("Canvas/Tab2", false));
    EXPECT_FALSE(g->AnyTogglesOn());
}

TEST_F(Widgets, CrossFadeOnScaledAndUnscaledTime) {
    auto* img = SceneObject::Create("I")->AddComponent<Image>();
    auto* img2 = SceneObject::Create("J")->AddComponent<Image>();
    img->SetRendererColor(Color::Red());
    // The first flag ties this fade to game time and the second leaves alpha out of it. The alpha
    // fade on img2 passes true and runs on real time.
    img->CrossFadeColor(Color::White(), 1.0f, false, false);
    img2->CrossFadeAlpha(0.0f, 1.0f, true);
    Time::SetScale(0.0f);
    Frames(30, 1.0f / 60.0f);  // half a second of real time, none of game time
    EXPECT_FLOAT_EQ(img->RendererColor().g, 0.0f);
    EXPECT_NEAR(img2->RendererAlpha(), 0.5f, 1e-4f);
    Time::SetScale(1.0f);
    Frames(30, 1.0f / 60.0f);
    EXPECT_NEAR(img->RendererColor().g, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(img->RendererColor().a, 1.0f);  // alpha untouched
    // One more second ends both fades, as img needed just half a second more.
    Frames(60, 1.0f / 60.0f);
    EXPECT_EQ(img->RendererColor(), Color::White());
    EXPECT_FLOAT_EQ(img2->RendererAlpha(), 0.0f);
    EXPECT_FALSE(img->IsFading());
    img->SetFillAmount(3.0f);
    EXPECT_EQ(img->FillAmount(), 1.0f);
}

TEST_F(Widgets, LayoutGroupsPlaceChildrenInSiblingOrder) {
    auto* row = Rect("Row", canvasObject, 0, 0, 1000, 200, false);
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(20);
    // The first number is the left inset and the third the top one: Card1 starts at x = 10, and
    // the cards' top edge is 200 - 5 = 195.
    h->SetPadding({10, 0, 5, 0});
    for (int i = 0; i < 3; ++i) Rect("Card" + std::to_string(i), row, 0, 0, 400, 100, false);
    row->GetTransform().GetChild(1)->SetSiblingIndex(0);  // Card1 first
    // Lays the row out at once, without a frame.
    Canvas::ForceUpdateCanvases();
    auto x = [&](const char* n) { return RectUtility::CanvasRect(*row->GetTransform().Find(n)).x; };
    EXPECT_FLOAT_EQ(x("Card1"), 10);
    // Card1 ends at 10 + 400 = 410 and the spacing adds 20. The next card starts at 430 + 420 =
    // 850 and runs past the row's width of 1000, so cards are not squeezed to fit.
    EXPECT_FLOAT_EQ(x("Card0"), 430);
    EXPECT_FLOAT_EQ(x("Card2"), 850);
    EXPECT_FLOAT_EQ(RectUtility::CanvasRect(*row->GetTransform().Find("Card0")).YMax(), 195);
    EXPECT_TRUE(DrivenRectTracker::IsDriven(*row->GetTransform().Find("Card0"), DrivenProperties::AnchoredPosition));

    auto* grid = Rect("Grid", canvasObject, 0, 500, 600, 400, false);
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 5});
    g->SetConstraint(GridConstraint::FixedColumnCount);
    g->SetConstraintCount(2);
    for (int i = 0; i < 5; ++i) Rect("Cell" + std::to_string(i), grid, 0, 0, 7, 7, false);
    Frame();  // groups lay out after the frame's per-frame hooks
    auto cell = [&](int i) { return RectUtility::CanvasRect(*grid->GetTransform().GetChild(i)); };
    // Rows fill from the top edge, 500 + 400 = 900, so the first has y = 900 - 50 = 850. Cell 4 is
    // in the third row: 850 - 2 * 55 = 740. The cell size replaces the children's 7 x 7.
    EXPECT_EQ(cell(0), Engine::Rect(0, 850, 100, 50));
    EXPECT_EQ(cell(1), Engine::Rect(110, 850, 100, 50));
    EXPECT_EQ(cell(4), Engine::Rect(0, 740, 100, 50));
    EXPECT_TRUE(DrivenRectTracker::IsDriven(*grid->GetTransform().GetChild(4), DrivenProperties::SizeDelta));
    // Disabling the group gives up its hold on the children's rectangles.
    g->SetEnabled(false);
    EXPECT_FALSE(DrivenRectTracker::IsDriven(*grid->GetTransform().GetChild(4), DrivenProperties::SizeDelta));
    g->SetConstraint(GridConstraint::Flexible);
    EXPECT_EQ(g->ColumnCount(5), 5);  // (600 + 10) / 110
}

TEST_F(Widgets, ScrollViewNormalizedPositionAndDrag) {
    auto* view = Rect("View", canvasObject, 100, 100, 400, 300);
    auto* content = Rect("Content", view, 0, 0, 1200, 300);
    auto* s = view->AddComponent<ScrollRect>();
    s->SetContent(&content->GetTransform());
    s->SetVertical(false);
    EXPECT_FLOAT_EQ(s->HorizontalNormalizedPosition(), 0.0f);
    s->SetHorizontalNormalizedPosition(0.5f);
    // The content is 1200 wide in a 400 wide view, which leaves 800 to scroll. Half of that moves
    // it to x = -400.
    EXPECT_FLOAT_EQ(content->GetTransform().AnchoredPosition().x, -400.0f);
    EXPECT_NEAR(s->HorizontalNormalizedPosition(), 0.5f, 1e-5f);

    auto& es = driver.Events();
    es.PointerDown(0, {300, 250});
    es.PointerMove(0, {280, 250});  // the drag begins here
    es.PointerMove(0, {180, 280});
    EXPECT_TRUE(s->IsDragging());
    // Movement counts from the point where the drag began: 280 to 180 is 100 to the left, so -400
    // becomes -500. The first 20 px that started the drag do not shift the content.
    EXPECT_FLOAT_EQ(content->GetTransform().AnchoredPosition().x, -500.0f);
    EXPECT_FLOAT_EQ(content->GetTransform().AnchoredPosition().y, 0.0f);  // vertical off
    es.PointerMove(0, {-2000, 280});                                      // clamped at the right edge
    EXPECT_FLOAT_EQ(s->HorizontalNormalizedPosition(), 1.0f);
    es.PointerUp(0, {-2000, 280});
    EXPECT_FALSE(s->IsDragging());
}
