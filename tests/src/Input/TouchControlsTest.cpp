// The touch controls over the virtual input registry: the tap button, stale and coasting pad values,
// the axis mask, the on-screen stick, the pinch and the adapters that feed them from raw touches
// and the mouse.
#include <gtest/gtest.h>

#include <memory>

#include "../../engine/ui/UITestSupport.h"
#include "CommonCode/Portable/Controlls/JoystickComponent.h"
#include "Packages/TouchInput/DirectionPad.h"
#include "Packages/TouchInput/Pinch.h"
#include "Packages/TouchInput/PinchInputHelper.h"
#include "Packages/TouchInput/TouchpadButton.h"
#include "Packages/TouchInput/TouchpadInputHelper.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/time/Time.h"
#include "support/VectorExpect.h"

using namespace TouchInput;
using Engine::PointerData;
using Engine::Vector2;
using Engine::VirtualInput;

namespace {

// Checks touch controls that publish named axes and buttons in the static VirtualInput registry,
// where game code reads them by name. Some tests call the pointer handlers directly with events
// built here; others set raw touches or the mouse and let an adapter on the same object turn them
// into those events during a frame. Values age by frame count, so the number of frames between a
// drag and a check is part of what is tested. An event built here has its press position equal to
// its position, meaning it has not travelled yet.
PointerData Pointer(int id, Vector2 position, Vector2 delta = {}, bool dragging = false) {
    PointerData data;
    data.pointerId = id;
    data.position = position;
    data.pressPosition = position;
    data.delta = delta;
    data.dragging = dragging;
    return data;
}

class TouchControlsTest : public UITest::UIFixture {
protected:
    template <class T>
    T* Control(const char* name = "Pad") {
        return Rect(name, canvasObject, 0, 0, 960, 1080)->AddComponent<T>();
    }
    Engine::Touchscreen& Touches() { return Engine::InputSystem::Current().GetTouchscreen(); }
    Engine::Mouse& Mouse() { return Engine::InputSystem::Current().GetMouse(); }
};

// The pad cannot know at touch-down whether a tap or a drag is coming, so it decides on release:
// without dragging it presses and releases the button together, with dragging it leaves the button
// alone.
TEST_F(TouchControlsTest, ATapPressesAndReleasesJumpInOneFrameADragDoesNot) {
    auto* pad = Control<TouchpadButton>();
    PointerData tap = Pointer(0, {100, 100});
    pad->OnPointerDown(tap);
    pad->OnPointerUp(tap);
    ASSERT_TRUE(pad->Button());
    EXPECT_TRUE(VirtualInput::GetButtonDown("Jump"));
    EXPECT_TRUE(VirtualInput::GetButtonUp("Jump"));
    EXPECT_EQ(pad->Button()->LastPressedFrame(), pad->Button()->LastReleasedFrame());
    EXPECT_EQ(pad->Button()->LastPressEvent().position, Vector2(100, 100));
    // Moves past the tap's frame. In the same frame GetButtonDown would still report it, and the
    // drag checks below would fail.
    Frame();

    PointerData drag = Pointer(0, {100, 100}, {5, 0});
    pad->OnPointerDown(drag);
    // Set only after the press, as in a real gesture, so the release has to look at the flag as it
    // stands then.
    drag.dragging = true;
    pad->OnDrag(drag);
    pad->OnPointerUp(drag);
    EXPECT_FALSE(VirtualInput::GetButtonDown("Jump"));
    EXPECT_FALSE(VirtualInput::GetButtonUp("Jump"));

    pad->Owner()->SetActive(false);
    EXPECT_FALSE(VirtualInput::ButtonExists("Jump")) << "unregistered while disabled";
    EXPECT_FALSE(VirtualInput::AxisExists("Horizontal"));
    pad->Owner()->SetActive(true);
    EXPECT_TRUE(VirtualInput::ButtonExists("Jump")) << "the same objects serve again";
    // Goes further than disabling: the pad gives up its button object as well, where switching it
    // off only took the names out of the registry.
    pad->Clear();
    EXPECT_FALSE(pad->Button());
    EXPECT_FALSE(VirtualInput::ButtonExists("Jump"));
}

TEST_F(TouchControlsTest, ARestingFingerReadsZeroAfterTwoRenderedFramesThroughTheAdapter) {
    auto* pad = Control<TouchpadButton>();
    pad->Owner()->AddComponent<TouchpadInputHelper>();
    Touches().BeginTouch(0, {200, 200});
    Frame();
    EXPECT_TRUE(pad->IsTouched());
    // The position and the movement agree, from (200, 200) by (30, -10) to (230, 190). The axes
    // take the movement as it is, without scaling.
    Touches().SetTouch(0, Engine::TouchPhase::Moved, {230, 190}, {30, -10});
    Frame();
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 30.0f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), -10.0f);
    EXPECT_EQ(pad->HorizontalAxis()->ScreenPosition(), Vector2(230, 190));
    Frames(2);  // the finger rests: the last drag is two frames old
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 30.0f);
    // The third frame without movement makes the drag older than two frames. Only the axis values
    // are dropped; the touch itself goes on.
    Frame();
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 0.0f);
    EXPECT_TRUE(pad->IsTouched()) << "the finger is still down";

    Touches().EndTouch(0);
    Frame();
    EXPECT_FALSE(pad->IsTouched());
    // The lift was handled inside the frame just run, and the count has moved on by one since
    // then.
    EXPECT_EQ(pad->Button()->LastPressedFrame(), Engine::Time::FrameCount() - 1)
        << "the adapter's event never drags: a lift is a tap";
    EXPECT_EQ(pad->Button()->LastReleasedFrame(), pad->Button()->LastPressedFrame());
}

TEST_F(TouchControlsTest, ReleasedValuesCoastFivePercentPerFrameAndTheMaskPicksTheAxes) {
    auto* pad = Control<DirectionPad>();
    // Marked as dragging so that the release counts as the end of a drag and the values are left
    // to coast.
    PointerData drag = Pointer(0, {10, 10}, {40, 20}, true);
    pad->OnPointerDown(drag);
    pad->OnPointerUp(drag);
    Frame();  // 60 frames per second, Friction 3
    // Each frame keeps 1 - 3 / 60 = 0.95 of the value, so 40 becomes 38 after one frame.
    EXPECT_NEAR(pad->HorizontalAxis()->Value(), 40.0f * 0.95f, 1e-4f);
    Frame();
    // Two frames have passed by now: 20 becomes 19 and then 18.05.
    EXPECT_NEAR(pad->VerticalAxis()->Value(), 20.0f * 0.95f * 0.95f, 1e-4f);

    pad->PreserveInertia = false;
    pad->OnPointerDown(drag);
    pad->OnPointerUp(drag);
    EXPECT_EQ(pad->HorizontalAxis()->Value(), 0.0f) << "without inertia a release drops the values";

    pad->ControlMoveAxis = TouchAxesPad::HorizontalBit;
    // A marker value: if the mask let the vertical axis through, the press below would replace it
    // with 9.
    pad->VerticalAxis()->SetValue(7.0f);
    PointerData moved = Pointer(0, {50, 60}, {3, 9}, true);
    pad->OnPointerDown(moved);
    EXPECT_EQ(pad->HorizontalAxis()->Value(), 3.0f);
    EXPECT_EQ(pad->VerticalAxis()->Value(), 7.0f) << "the vertical axis keeps its value";
    EXPECT_EQ(pad->VerticalAxis()->ScreenPosition(), Vector2(50, 60)) << "positions update on both";

    PointerData wheel = Pointer(0, {50, 60}, {3, 9}, true);
    wheel.scrollDelta = {0, 2};
    // Lets the vertical axis be written again, which the check on the wheel needs.
    pad->ControlMoveAxis = 3;
    pad->OnDrag(wheel);
    EXPECT_EQ(pad->VerticalAxis()->Value(), 2.0f) << "a wheel's scroll amount wins over the movement";
}

TEST_F(TouchControlsTest, TheStickHoldsItsKnobWithinTheRadiusAndReturnsToItsStart) {
    auto* base = Engine::SceneObject::Create("Base");
    base->GetTransform().SetPosition({300, 300, 0});
    auto* knob = Engine::SceneObject::Create("Knob");
    // With false the knob keeps its local position instead of its world position, so it starts
    // exactly on the base at (300, 300).
    knob->GetTransform().SetParent(&base->GetTransform(), false);
    auto* stick = base->AddComponent<Patterns::Portable::Controlls::JoystickComponent>();
    stick->stick = &knob->GetTransform();
    stick->OnInputUpdate = std::make_shared<Effects::ScriptableEvents::ScriptableEventVector2>();
    // A value the stick cannot send, so the (0, 0) below proves that beginning a drag raised the
    // event.
    Vector2 sent{-9, -9};
    stick->OnInputUpdate->OnExecute.Add([&](Vector2 v) { sent = v; });

    PointerData data = Pointer(0, {300, 300});
    stick->OnBeginDrag(data);
    EXPECT_EQ(sent, Vector2(0, 0));
    // 120 units to the right of the base. The knob stops at the radius of 50 and the value sent is
    // 50 / 50 = 1.
    data.position = {420, 300};
    stick->OnDrag(data);
    EXPECT_EQ(sent, Vector2(1, 0));
    Testing::ExpectNear(knob->GetTransform().LocalPosition(), Engine::Vector3(50, 0, 0), "knob held to the radius");
    stick->OnEndDrag(data);
    EXPECT_EQ(sent, Vector2(0, 0));
    Testing::ExpectNear(knob->GetTransform().Position(), Engine::Vector3(300, 300, 0), "knob back at its start");
}

TEST_F(TouchControlsTest, ThePinchMeasuresTwoFingersInTenthsOfTheScreenAndIgnoresAThird) {
    auto* pinch = Control<Pinch>("PinchArea");
    // Read at run time, so the distances below stay fixed shares of the screen whatever its width.
    const float w = static_cast<float>(Engine::Screen::Width());
    PointerData a = Pointer(1, {100, 500});
    PointerData b = Pointer(2, {100 + 0.1f * w, 500});
    PointerData c = Pointer(3, {900, 500});
    pinch->OnPointerDown(a);
    pinch->OnDrag(a);
    EXPECT_EQ(pinch->PinchAxis()->Value(), 0.0f) << "one finger is no pinch";
    pinch->OnPointerDown(b);
    // Both slots are taken by now, so the third finger must not push either of the first two out.
    pinch->OnPointerDown(c);
    EXPECT_FALSE(pinch->Touches[0]->pointerId == 3 || pinch->Touches[1]->pointerId == 3);

    pinch->OnDrag(b);
    EXPECT_FLOAT_EQ(pinch->PinchAxis()->Value(), 0.0f) << "the first drag of a gesture";
    // The first drag with two fingers sends nothing but stores the distance, 0.1 of the width or
    // 1.0 in tenths, for the next one to compare with.
    EXPECT_FLOAT_EQ(pinch->LastFrameMagnitude(), 1.0f);
    // The fingers close to 0.05 of the width, which is 0.5 in tenths, and 1.0 - 0.5 gives the 0.5
    // expected on the axis.
    b.position.x = 100 + 0.05f * w;
    pinch->OnDrag(b);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Pinch"), 0.5f);
    EXPECT_TRUE(log.Has("OnDrag Value:0.5"));
    EXPECT_TRUE(log.Has("  _lastFrameMagnitude: 0.5"));
    EXPECT_TRUE(log.Has("Touches[0] : "));
    EXPECT_TRUE(log.Has("Touches[1] : "));

    Frames(3);  // the drag belongs to the first of these frames: two frames old at the end
    EXPECT_FLOAT_EQ(pinch->PinchAxis()->Value(), 0.5f);
    Frame();
    EXPECT_EQ(pinch->PinchAxis()->Value(), 0.0f);
    pinch->OnPointerUp(b);
    // Lifting one of the two fingers already ends the gesture and forgets the stored distance,
    // though the pad still counts as touched.
    EXPECT_EQ(pinch->LastFrameMagnitude(), -1.0f);
    EXPECT_TRUE(pinch->IsTouched()) << "the first finger is still down";
}

// The mouse stands in for a finger while its button is down, under a reserved id, so the pinch
// needs no mouse handling of its own for presses.
TEST_F(TouchControlsTest, TheMouseWheelReachesThePinchThroughItsAdapter) {
    auto* pinch = Control<Pinch>("PinchArea");
    auto* helper = pinch->Owner()->AddComponent<PinchInputHelper>();
    Mouse().SetPosition({100, 100});
    Mouse().Press("leftButton");
    Frame();
    EXPECT_EQ(helper->LastFingerId, BaseInputHelper::MouseFingerId);
    // The amount arrives divided by ten: 30 on the wheel gives 3 on the axis and in the log.
    Mouse().SetScroll({0, 30});
    Frame();
    EXPECT_FLOAT_EQ(pinch->PinchAxis()->Value(), 3.0f);
    EXPECT_TRUE(log.Has("Camera? "));
    EXPECT_TRUE(log.Has("OnDragMouse 3"));
    // The release has to hand the id back as well as lift the touch; otherwise the adapter would
    // go on treating the mouse as a finger.
    Mouse().Release("leftButton");
    Frame();
    EXPECT_EQ(helper->LastFingerId, BaseInputHelper::NoFinger);
    EXPECT_FALSE(pinch->IsTouched());
}

}  // namespace
