// The on-screen touch controls: the stick relative to its touch-down point, the touch pad, the
// position control, the pinch and its stale frames, the processor over the screen's density and the
// multi-touch switch.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Game/Character/Input/GameInputMap.h"
#include "CommonCode/Portable/Controlls/DPIVector2Processor.h"
#include "CommonCode/Portable/Controlls/InputEnableBehaviour.h"
#include "CommonCode/Portable/Controlls/PinchControl.h"
#include "CommonCode/Portable/Controlls/PositionControl.h"
#include "CommonCode/Portable/Controlls/StickControl.h"
#include "CommonCode/Portable/Controlls/TouchpadControl.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/UITestSupport.h"
#include "support/VectorExpect.h"

using namespace Game::Character::Input;
using namespace Patterns::Portable::Controlls;
using Engine::Vector2;

namespace {

// Hands pointer events straight to the on-screen controls and reads back the value each one writes
// to its input device. A control is bound to a device by its path when it is enabled, and an input
// map listening to that device then sees the value as if real hardware had sent it. The pad and
// the pinch also depend on frames passing, since they return to zero by themselves when no drag
// arrives.
class OnScreenControlsTest : public UITest::UIFixture {
protected:
    Engine::PointerData At(Vector2 position) {
        Engine::PointerData data;
        data.position = position;
        return data;
    }
    // The path decides what Device() gives: with "<Gamepad>/leftStick" the tests read "leftStick"
    // from the gamepad. A path set after enabling would come too late for that.
    template <class T>
    T* Control(Engine::SceneObject* object, const char* path) {
        object->SetActive(false);  // as a scene holds it: the path is set before the control is enabled
        auto* control = object->AddComponent<T>();
        control->m_ControlPath = path;
        object->SetActive(true);
        return control;
    }
};

TEST_F(OnScreenControlsTest, TheStickFollowsTheTouchDownPointWithinItsRangeAndReleasesToZero) {
    auto* area = Rect("Area", canvasObject, 100, 100, 300, 300, false);
    auto* knob = Rect("Knob", area, 150, 150, 40, 40);
    auto* stick = Control<StickControl>(knob, "<Gamepad>/leftStick");
    GameInputMap input;
    input.Enable();
    Frame();  // first frame: the rest position

    Engine::PointerData data = At({250, 250});  // not the knob's centre: the stick is relative
    stick->OnPointerDown(data);
    // The value is the offset from the touch-down point divided by the range of 50. 25 units up
    // give 25 / 50 = 0.5 and move the knob from 150 to 175, while 80 units are cut to 50, giving 1
    // and a knob at 200.
    struct Case {
        Vector2 to, value, knob;
        const char* what;
    } cases[] = {
        {{330, 250}, {1, 0}, {200, 150}, "80 units right: clamped to the range of 50"},
        {{250, 275}, {0, 0.5f}, {150, 175}, "25 units up: half way"},
        {{250, 250}, {0, 0}, {150, 150}, "back at the touch-down point"},
    };
    for (const Case& c : cases) {
        data.position = c.to;
        stick->OnDrag(data);
        Testing::ExpectNear(stick->Device()->ReadVector2("leftStick"), c.value, c.what);
        // OnDrag also writes the result back into the event, so the caller's delta holds the
        // normalised stick value afterwards and not a movement in pixels.
        Testing::ExpectNear(data.delta, c.value, std::string(c.what) + ": the event's delta");
        Testing::ExpectNear(knob->GetTransform().AnchoredPosition(), c.knob, std::string(c.what) + ": the knob");
    }
    // The last row left the stick at zero, so it is pushed out again before the Move action is
    // read.
    data.position = {330, 250};
    stick->OnDrag(data);
    Testing::ExpectNear(input.Player().Move()->ReadVector2(), Vector2(1, 0), "the gamepad stick reaches Move");
    stick->OnPointerUp(data);
    EXPECT_EQ(stick->Device()->ReadVector2("leftStick"), Vector2(0, 0));
    EXPECT_EQ(input.Player().Move()->ReadVector2(), Vector2(0, 0));
    Testing::ExpectNear(knob->GetTransform().AnchoredPosition(), Vector2(150, 150), "recentred");

    stick->DebugLog("up");
    EXPECT_TRUE(log.Has("[Input] Joystick: up"));
}

TEST_F(OnScreenControlsTest, MissingEventDataIsAnArgumentErrorNamingIt) {
    auto* stick = Control<StickControl>(Rect("Knob", canvasObject, 0, 0, 10, 10), "<Gamepad>/leftStick");
    auto* position = Control<PositionControl>(Rect("Point", canvasObject, 0, 0, 10, 10), "<Touchscreen>/position");
    // The plus sign turns each lambda into a plain function pointer. They then share one type,
    // which the braced list needs.
    for (auto call : {+[](StickControl*s, PositionControl*) { s->OnDrag(nullptr); },
                      +[](StickControl*s, PositionControl*) { s->OnPointerDown(nullptr); },
                      +[](StickControl*, PositionControl*p) { p->OnPointerUp(nullptr); }}) {
        try {
            call(stick, position);
            // Records the failure without leaving the loop, so the remaining handlers are still
            // tried.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            // The message is the bare parameter name, so rewording the exception breaks this
            // contract.
            EXPECT_STREQ(e.what(), "eventData");
        }
    }
}

TEST_F(OnScreenControlsTest, TheTouchpadSendsTheDeltaAndThePositionControlThePoint) {
    auto* pad = Control<TouchpadControl>(Rect("Pad", canvasObject, 0, 0, 500, 500), "<Pen>/delta");
    Engine::PointerData data = At({10, 10});
    data.delta = {8, -3};
    Frame();
    pad->OnDrag(data);
    EXPECT_EQ(pad->_lastDragFrameNumber, Engine::Time::FrameCount());
    EXPECT_EQ(pad->Device()->ReadVector2("delta"), Vector2(8, -3));
    // A frame without OnDrag. The pad compares its last drag frame with the current one and sends
    // zero; otherwise the look would go on turning under a resting finger.
    Frame();
    EXPECT_EQ(pad->Device()->ReadVector2("delta"), Vector2(0, 0)) << "nothing sent once the finger stops";

    auto* point = Control<PositionControl>(Rect("Point", canvasObject, 0, 0, 10, 10), "<Gamepad>/rightStick");
    data.position = {640, 360};
    point->OnPointerDown(data);
    // The point is sent as it is, neither normalised nor clamped, even though the path names a
    // stick.
    EXPECT_EQ(point->Device()->ReadVector2("rightStick"), Vector2(640, 360));
    point->OnPointerUp(data);
    EXPECT_EQ(point->Device()->ReadVector2("rightStick"), Vector2(0, 0));
}

TEST_F(OnScreenControlsTest, APinchSendsTheDistanceChangeAndZeroWhenItsFirstOrStale) {
    GameInputMap input;
    input.Enable();
    // The path ends in a single axis because a pinch yields one number, not a vector.
    auto* pinch = Control<PinchControl>(Rect("Pinch", canvasObject, 0, 0, 1920, 1080), "<Gamepad>/leftStick/y");
    // The pinch takes finger positions from these two actions and not from the pointer event,
    // which is why the event can stay at (0, 0) throughout.
    pinch->_finger1 = {input.asset(), "Map/FirstFinger"};
    pinch->_finger2 = {input.asset(), "Map/SecondFinger"};
    auto& touch = Engine::InputSystem::Current().GetTouchscreen();
    auto read = [&] { return pinch->Device()->ReadValue("leftStick/y"); };
    Engine::PointerData data = At({0, 0});

    touch.BeginTouch(0, {0.5f, 0.5f});
    pinch->OnDrag(data);
    EXPECT_FALSE(pinch->_isCurrentlyTweaking) << "one finger is no pinch";
    touch.BeginTouch(1, {0.6f, 0.5f});
    pinch->OnDrag(data);
    EXPECT_TRUE(pinch->_isCurrentlyTweaking);
    EXPECT_FLOAT_EQ(read(), 0.0f) << "the first drag has no previous distance";
    // Touch positions are fractions of the screen, while distances are kept in pixels: 0.1 of a
    // width of 1920 is 192.
    EXPECT_NEAR(pinch->_lastFrameMagnitude, 0.1 * 1920, 1e-3);
    // The distance falls from 192 to 96, and the value sent is previous minus current, 192 - 96 =
    // 96.
    touch.MoveTouch(1, {0.55f, 0.5f});
    pinch->OnDrag(data);
    EXPECT_NEAR(read(), 0.05f * 1920, 1e-2f) << "closing fingers: positive";

    // The value outlives the drag for a short while: it still stands after three frames and is
    // cleared in the fourth.
    Frames(3);
    EXPECT_NEAR(read(), 0.05f * 1920, 1e-2f) << "at most two frames old: not stale yet";
    Frame();
    EXPECT_FLOAT_EQ(read(), 0.0f) << "held still past two frames";

    pinch->OnPointerUp(data);
    // A real distance cannot be negative, so -1 can mark that there is no previous one. The next
    // gesture then starts without a jump.
    EXPECT_EQ(pinch->_lastFrameMagnitude, -1.0);
    EXPECT_FALSE(pinch->_isCurrentlyTweaking);
}

TEST_F(OnScreenControlsTest, TheDensityProcessorAndTheMultiTouchSwitch) {
    Engine::Screen::SetDpi(400.0f);
    DPIVector2Processor::Register();
    EXPECT_TRUE(Engine::InputSystem::Current().HasProcessor(DPIVector2Processor::Name));
    // 800 / 400 = 2 and -40 / 400 = -0.1, with the sign kept.
    Testing::ExpectNear(DPIVector2Processor::Process({800, -40}, nullptr), Vector2(2, -0.1f), "value / dpi");
    // A density of zero cannot be divided by, so the default of 160 takes its place and 160 units
    // give 1.
    Engine::Screen::SetDpi(0.0f);
    Testing::ExpectNear(DPIVector2Processor::Process({160, 0}, nullptr), Vector2(1, 0), "no density: the default");

    auto* object = Engine::SceneObject::Create("Touch");
    object->AddComponent<InputEnableBehaviour>();
    EXPECT_TRUE(Engine::InputSystem::Current().EnhancedTouchEnabled());
    // The switch is global to the input system, so disabling one object must not take touch away
    // from the others.
    object->SetActive(false);
    EXPECT_TRUE(Engine::InputSystem::Current().EnhancedTouchEnabled()) << "never switched off";
}

}  // namespace
