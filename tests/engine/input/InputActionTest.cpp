/*
 * Drives input actions from simulated devices and checks what the actions report. The fixture
 * parses one JSON definition into an asset and enables it, so a test only has to press keys, move
 * sticks or begin touches. Device changes reach the bound actions at once, through composites,
 * processors and interactions, and come out as values, phases and Started, Performed and Canceled
 * events. Calling Frame ends the state that lasts one frame, such as deltas and "pressed this
 * frame". Later tests cover lookups, bad definitions, on-screen controls, legacy polling and an
 * asset that outlives its runtime.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/OnScreenControl.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// The tests depend on details in here: the order of the Player bindings gives the index checked in
// the lookup test, the groups decide what a binding mask lets through, and the order of the
// control schemes gives their indices. Inserting an entry can therefore change expected numbers.
const char* kDefinition = R"json({
  "name": "GameInput",
  "maps": [
    { "name": "Player",
      "actions": [
        { "name": "Move", "type": "Value", "expectedControlType": "Analog" },
        { "name": "Look", "type": "Value", "expectedControlType": "Vector2", "processors": "InvertVector2(invertX=false)" },
        { "name": "Attack", "type": "Button", "expectedControlType": "Button" },
        { "name": "Jump", "type": "Button", "expectedControlType": "Button" },
        { "name": "Dpi", "type": "Value", "expectedControlType": "Vector2" }
      ],
      "bindings": [
        { "name": "WASD", "path": "2DVector", "isComposite": true, "action": "Move" },
        { "name": "up", "path": "<Keyboard>/w", "groups": "PC", "isPartOfComposite": true, "action": "Move" },
        { "name": "down", "path": "<Keyboard>/s", "groups": "PC", "isPartOfComposite": true, "action": "Move" },
        { "name": "left", "path": "<Keyboard>/a", "groups": "PC", "isPartOfComposite": true, "action": "Move" },
        { "name": "right", "path": "<Keyboard>/d", "groups": "PC", "isPartOfComposite": true, "action": "Move" },
        { "path": "<Gamepad>/leftStick", "groups": "Mobile", "action": "Move" },
        { "path": "<Gamepad>/rightStick", "groups": "Mobile;PC", "processors": "ScaleVector2(x=30,y=30)", "action": "Look" },
        { "path": "<Pen>/delta", "groups": "PC", "processors": "ScaleVector2", "action": "Look" },
        { "path": "<Mouse>/leftButton", "groups": "PC", "interactions": "Press(behavior=2)", "action": "Attack" },
        { "path": "<Keyboard>/c", "action": "Attack" },
        { "path": "<Keyboard>/space", "groups": "PC", "interactions": "Press", "action": "Jump" },
        { "path": "<Pen>/position", "processors": "HalfDpi", "action": "Dpi" }
      ] },
    { "name": "Map",
      "actions": [
        { "name": "Zoom", "type": "Value", "expectedControlType": "Axis" },
        { "name": "FirstFinger", "type": "Value", "expectedControlType": "Vector2" }
      ],
      "bindings": [
        { "path": "<Gamepad>/leftStick/y", "groups": "PC", "action": "Zoom" },
        { "path": "<Mouse>/scroll/y", "groups": "PC", "processors": "Scale(factor=0.1)", "action": "Zoom" },
        { "path": "<Touchscreen>/touch0/position", "action": "FirstFinger" }
      ] },
    { "name": "App",
      "actions": [ { "name": "Esc", "type": "Button", "expectedControlType": "Button" } ],
      "bindings": [ { "path": "*/{Back}", "action": "Esc" } ] }
  ],
  "controlSchemes": [ { "name": "PC", "bindingGroup": "PC", "devices": ["<Keyboard>", "<Mouse>"] },
                      { "name": "Mobile", "bindingGroup": "Mobile", "devices": ["<Touchscreen>"] } ]
})json";

// Writes each event with the button value read inside the handler, so "performed:1" is a
// performance while pressed and "performed:0" one on release. A single log for the three events
// also keeps their order.
struct Recorder {
    std::vector<std::string> log;
    void Attach(InputAction& a) {
        a.Started.Add(
            [this](const InputActionContext& c) { log.push_back("started:" + std::to_string(c.ReadValueAsButton())); });
        a.Performed.Add([this](const InputActionContext& c) {
            log.push_back("performed:" + std::to_string(c.ReadValueAsButton()));
        });
        a.Canceled.Add([this](const InputActionContext& c) {
            log.push_back("canceled:" + std::to_string(c.ReadValueAsButton()));
        });
    }
};

class InputActionTest : public Testing::EngineFixture {
protected:
    InputActionTest() {
        // The "Dpi" action names this processor, so it is registered before the definition is
        // read.
        InputSystem::Current().RegisterProcessor("HalfDpi", [](const InputParameters&) -> InputProcessorFn {
            return [](const Vector2& v, const InputControlState*) { return v / 2.0f; };
        });
        asset = InputActionAsset::FromJson(kDefinition);
        asset->Enable();
    }
    // Passing true makes a failed lookup throw, so the dereference is not reached with a null
    // pointer.
    InputAction& Act(const char* path) { return *asset->FindAction(path, true); }
    InputSystem& sys() { return InputSystem::Current(); }
    std::shared_ptr<InputActionAsset> asset;
};

TEST_F(InputActionTest, CompositeReadsNormalizedDiagonalAndStickWinsWhenStronger) {
    Keyboard& kb = sys().GetKeyboard();
    kb.Press("w");
    kb.Press("d");
    // Up and right give (1, 1), whose length is about 1.414; dividing by it gives 0.7071 on both
    // axes.
    Vector2 v = Act("Move").ReadVector2();
    EXPECT_NEAR(v.x, 0.70710677f, 1e-5f);
    EXPECT_NEAR(v.y, 0.70710677f, 1e-5f);
    kb.Press("s");  // up and down cancel
    // With w and s both held, y is 1 - 1 = 0. What is left is (1, 0), already of length 1, so x
    // rises from 0.7071 to 1.
    EXPECT_NEAR(Act("Move").ReadVector2().y, 0.0f, 1e-6f);
    EXPECT_NEAR(Act("Move").ReadVector2().x, 1.0f, 1e-6f);
    kb.Release("w");
    kb.Release("s");
    kb.Release("d");
    // With the keys released the composite reads zero, so even a small stick value is the stronger
    // one. It comes through as it is, not stretched to length 1.
    sys().GetGamepad().SetVector2("leftStick", {0.0f, -0.3f});
    EXPECT_EQ(Act("Move").ReadVector2(), Vector2(0.0f, -0.3f));
}

TEST_F(InputActionTest, ProcessorsOnBindingsAndActions) {
    sys().GetGamepad().SetVector2("rightStick", {0.5f, 0.25f});
    // The binding scales 0.5 to 15 and 0.25 to 7.5, and the action's own processor flips y only,
    // because invertX is false.
    EXPECT_EQ(Act("Look").ReadVector2(), Vector2(15.0f, -7.5f));  // scaled by 30, y inverted
    // Centres the stick so that it no longer competes with the pen, which is bound to the same
    // action.
    sys().GetGamepad().SetVector2("rightStick", {});
    sys().GetPen().SetDelta({4.0f, 2.0f});
    // ScaleVector2 without parameters leaves (4, 2) unchanged, while the inversion belongs to the
    // action and so applies to the pen as well.
    EXPECT_EQ(Act("Look").ReadVector2(), Vector2(4.0f, -2.0f));
    sys().GetMouse().SetScroll({0.0f, 120.0f});
    // 120 * 0.1 = 12, compared with a tolerance because 0.1 has no exact binary form.
    EXPECT_NEAR(Act("Map/Zoom").ReadFloat(), 12.0f, 1e-4f);
    sys().GetPen().SetPosition({100.0f, 50.0f});
    EXPECT_EQ(Act("Dpi").ReadVector2(), Vector2(50.0f, 25.0f));  // the game's processor
}

TEST_F(InputActionTest, DeltaControlsResetInTheNextFrame) {
    sys().GetPen().SetDelta({4.0f, 2.0f});
    EXPECT_EQ(Act("Look").ReadVector2(), Vector2(4.0f, -2.0f));
    // Nothing sets the delta back by hand: the frame change alone clears it.
    Frame();
    EXPECT_EQ(Act("Look").ReadVector2(), Vector2());
}

TEST_F(InputActionTest, ButtonPhasesAndPressedThisFrameForExactlyOneFrame) {
    Recorder r;
    r.Attach(Act("Jump"));
    Keyboard& kb = sys().GetKeyboard();
    kb.Press("space");
    // Both events are raised inside Press, before any frame has run.
    EXPECT_EQ(r.log, (std::vector<std::string>{"started:1", "performed:1"}));
    EXPECT_EQ(Act("Jump").Phase(), InputActionPhase::Performed);
    EXPECT_TRUE(Act("Jump").WasPressedThisFrame());
    EXPECT_TRUE(Act("Jump").IsPressed());
    // The key stays held over the frame: the "this frame" answer ends, the pressed state does not.
    Frame();
    EXPECT_FALSE(Act("Jump").WasPressedThisFrame());
    EXPECT_TRUE(Act("Jump").IsPressed());
    kb.Release("space");
    EXPECT_EQ(r.log.back(), "canceled:0");
    // Release takes the action back to Waiting, ready for the next press; Disabled is kept for
    // actions that are switched off.
    EXPECT_EQ(Act("Jump").Phase(), InputActionPhase::Waiting);
    EXPECT_TRUE(Act("Jump").WasReleasedThisFrame());
    Frame();
    EXPECT_FALSE(Act("Jump").WasReleasedThisFrame());
}

TEST_F(InputActionTest, PressAndReleaseInteractionPerformsTwice) {
    Recorder r;
    r.Attach(Act("Attack"));
    sys().GetMouse().Press("leftButton");
    sys().GetMouse().Release("leftButton");
    // With this interaction the release performs a second time, with value 0, and raises no
    // Canceled.
    EXPECT_EQ(r.log, (std::vector<std::string>{"started:1", "performed:1", "performed:0"}));
    // The plain binding of the same action cancels on release.
    r.log.clear();
    sys().GetKeyboard().Press("c");
    sys().GetKeyboard().Release("c");
    EXPECT_EQ(r.log, (std::vector<std::string>{"started:1", "performed:1", "canceled:0"}));
}

TEST_F(InputActionTest, PressAndReleaseInOneFrameAreBothSeen) {
    sys().GetKeyboard().Press("space");
    sys().GetKeyboard().Release("space");
    // Both edges are remembered for the frame, although the key is already up again when they are
    // read. Code that only polls IsPressed would miss such a tap.
    EXPECT_TRUE(Act("Jump").WasPressedThisFrame());
    EXPECT_TRUE(Act("Jump").WasReleasedThisFrame());
    EXPECT_FALSE(Act("Jump").IsPressed());
}

TEST_F(InputActionTest, ValueActionChecksInitialStateButButtonIgnoresHeldControl) {
    // Disabled first, so that both keys are already held when the actions are enabled again.
    asset->Disable();
    sys().GetKeyboard().Press("w");
    sys().GetKeyboard().Press("space");
    Recorder move, jump;
    // Attached before Enable, because Enable itself raises the events for the held w.
    move.Attach(Act("Move"));
    jump.Attach(Act("Jump"));
    asset->Enable();
    // A Value action takes the state of its controls on enabling, so the held key starts and
    // performs it without a new press.
    EXPECT_EQ(move.log, (std::vector<std::string>{"started:1", "performed:1"}));
    EXPECT_TRUE(jump.log.empty());
    // The press was ignored, so its release must be silent too; only the next full press counts.
    sys().GetKeyboard().Release("space");
    EXPECT_TRUE(jump.log.empty());
    sys().GetKeyboard().Press("space");
    EXPECT_EQ(jump.log, (std::vector<std::string>{"started:1", "performed:1"}));
    // Disabling an action in progress cancels it; a disabled action reads zero.
    Act("Move").Disable();
    // The key w is still down, yet the handler already reads 0 during the cancel.
    EXPECT_EQ(move.log.back(), "canceled:0");
    EXPECT_EQ(Act("Move").ReadVector2(), Vector2());
    EXPECT_EQ(Act("Move").Phase(), InputActionPhase::Disabled);
}

TEST_F(InputActionTest, BackUsageMatchesEscapeAndGamepadEast) {
    Recorder r;
    r.Attach(Act("App/Esc"));
    sys().GetKeyboard().Press("escape");
    sys().GetKeyboard().Release("escape");
    sys().GetGamepad().Press("buttonEast");
    // Three events for the full press of escape, then started and performed for the gamepad
    // button, which is still held.
    EXPECT_EQ(r.log.size(), 5u);
    // The control was pressed as "buttonEast", but its path is reported in lower case.
    EXPECT_EQ(Act("App/Esc").ActiveControl().path, "<Gamepad>/buttoneast");
    EXPECT_TRUE(Act("App/Esc").ActiveControl().isButton);
}

TEST_F(InputActionTest, BindingMaskLimitsGroups) {
    InputBinding mask;
    // Only the groups are set, so bindings are chosen by group alone: the WASD keys belong to "PC"
    // and drop out, the left stick belongs to "Mobile" and stays.
    mask.groups = "Mobile";
    asset->SetBindingMask(mask);
    sys().GetKeyboard().Press("w");
    EXPECT_EQ(Act("Move").ReadVector2(), Vector2());
    sys().GetGamepad().SetVector2("leftStick", {1, 0});
    EXPECT_EQ(Act("Move").ReadVector2(), Vector2(1, 0));
    // Schemes are indexed in the order of the definition: "PC" is 0 and "Mobile" is 1. An unknown
    // name gives -1 instead of an error.
    EXPECT_EQ(asset->FindControlSchemeIndex("Mobile"), 1);
    EXPECT_EQ(asset->FindControlSchemeIndex("Console"), -1);
}

TEST_F(InputActionTest, LookupsFailLoudlyOnlyWhenAskedTo) {
    EXPECT_EQ(asset->FindAction("Fly"), nullptr);
    EXPECT_EQ(asset->FindActionMap("Vehicle"), nullptr);
    // Failed lookups without the flag return null and leave the log empty; the throwing ones below
    // also log the reason.
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_THROW(asset->FindAction("Player/Fly", true), InputLookupError);
    EXPECT_THROW(asset->FindActionMap("Vehicle", true), InputLookupError);
    EXPECT_TRUE(log.Has("Cannot find action 'Player/Fly'"));
    // Names match without regard to case, and "map/action" picks the map.
    EXPECT_EQ(asset->FindAction("player/move"), &Act("Move"));
    InputAction* owner = nullptr;
    InputBinding mask;
    mask.path = "<Keyboard>/space";
    // The composite and its four parts take 0 to 4, then come left stick 5, right stick 6, pen
    // delta 7, mouse button 8, c 9 and space 10. The action that owns the binding is returned
    // through the second argument.
    EXPECT_EQ(asset->FindBinding(mask, owner), 10);
    EXPECT_EQ(owner, &Act("Jump"));
}

TEST_F(InputActionTest, BadDefinitionsThrowWithALoggedReason) {
    // In order: broken JSON, an unknown action type, a binding to an action that does not exist, a
    // composite part with no composite before it, and a number out of range.
    const char* cases[] = {
        "{ not json",
        R"({"maps":[{"name":"P","actions":[{"name":"A","type":"Sideways"}]}]})",
        R"({"maps":[{"name":"P","actions":[],"bindings":[{"path":"<Keyboard>/w","action":"Nope"}]}]})",
        R"({"maps":[{"name":"P","actions":[{"name":"A"}],"bindings":[{"name":"up","path":"<Keyboard>/w","isPartOfComposite":true,"action":"A"}]}]})",
        "1e400",  // a number JSON cannot hold: the reader's own error, not the JSON library's
    };
    for (const char* text : cases) {
        EXPECT_THROW(InputActionAsset::FromJson(text), InputDefinitionError) << text;
    }
    // At least one message for each of the five definitions.
    EXPECT_GE(log.Messages().size(), 5u);
}

TEST_F(InputActionTest, TouchPositionActionIsPressedWhileTheTouchIsDown) {
    Touchscreen& ts = sys().GetTouchscreen();
    ts.BeginTouch(0, {10, 20});
    // The action is bound to touch0 only, so this second finger must not change its position or
    // keep it pressed.
    ts.BeginTouch(1, {30, 40});
    EXPECT_TRUE(Act("Map/FirstFinger").IsPressed());
    EXPECT_EQ(Act("Map/FirstFinger").ReadVector2(), Vector2(10, 20));
    EXPECT_EQ(Input::TouchCount(), 2);
    ts.EndTouch(0);
    EXPECT_FALSE(Act("Map/FirstFinger").IsPressed());
    EXPECT_EQ(Input::TouchCount(), 2);  // ended this frame still counts
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
    // The ended touch is gone after the frame, so index 0 now means the second finger, which is
    // down but has not moved.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

// Adds nothing of its own; it only gives the test a concrete component type to add.
class StickStandIn : public OnScreenControl {};

TEST_F(InputActionTest, OnScreenControlFeedsBoundActionsWhileEnabled) {
    auto* obj = SceneObject::Create("Stick");
    auto* stick = obj->AddComponent<StickStandIn>();
    stick->SetEnabled(false);
    // The path is set while the control is disabled, so that enabling it afterwards connects it to
    // the stick.
    stick->SetControlPathInternal("<Gamepad>/leftStick");
    stick->SetEnabled(true);
    stick->SendValueToControl(Vector2(0.0f, 1.0f));
    EXPECT_EQ(Act("Move").ReadVector2(), Vector2(0, 1));
    EXPECT_TRUE(stick->Device()->IsVirtual());
    // Disabling must undo both effects: the value sent goes back to zero, and the virtual gamepad,
    // the only one this test brings in, is removed.
    stick->SetEnabled(false);
    EXPECT_EQ(Act("Move").ReadVector2(), Vector2());
    EXPECT_EQ(sys().FindDevice("Gamepad"), nullptr);
}

TEST_F(InputActionTest, LegacyKeyPollingAndCursor) {
    Keyboard& kb = sys().GetKeyboard();
    kb.Press("leftShift");
    kb.Press("1");
    // The spaced name and the one in capitals both find the key pressed as "leftShift", just as
    // "Alpha1" and "1" share a key.
    EXPECT_TRUE(Input::GetKey("left shift"));
    EXPECT_TRUE(Input::GetKey("LeftShift"));
    EXPECT_TRUE(Input::GetKeyDown("Alpha1"));
    Frame();
    // The key is still held, but GetKeyDown is true only in the frame of the press.
    EXPECT_FALSE(Input::GetKeyDown("1"));
    EXPECT_TRUE(Input::GetKey("1"));
    kb.Release("1");
    EXPECT_TRUE(Input::GetKeyUp("1"));
    sys().GetMouse().Press("leftButton");
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::None);
    Cursor::SetLockState(CursorLockMode::Locked);
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::Locked);
}

}  // namespace

namespace {

// An asset that outlives its runtime is dropped quietly, and works again under a new runtime.
TEST(InputRuntimeTest, AssetOutlivingItsRuntimeIsDroppedQuietly) {
    // Declared outside the block, so it is still alive when the first runtime is destroyed, with
    // Jump enabled and pressed.
    std::shared_ptr<Engine::InputActionAsset> asset;
    {
        Engine::Runtime rt;
        asset = Engine::InputActionAsset::FromJson(
            R"({"maps":[{"name":"P","actions":[{"name":"Jump","type":"Button"}],
                "bindings":[{"path":"<Keyboard>/space","action":"Jump"}]}]})");
        asset->Enable();
        Engine::InputSystem::Current().GetKeyboard().Press("space");
        EXPECT_TRUE(asset->FindAction("Jump")->IsPressed());
    }
    Engine::Runtime rt2;
    // Called for its effect, with the result unused: the new input system has to exist before the
    // asset is asked for its state.
    Engine::InputSystem::Current();  // the new runtime's input starts afresh
    // Being enabled belonged to the old runtime and does not carry over, so the asset has to be
    // enabled again.
    EXPECT_FALSE(asset->FindAction("Jump")->Enabled());
    asset->Enable();
    EXPECT_FALSE(asset->FindAction("Jump")->IsPressed());  // fresh devices
    Engine::InputSystem::Current().GetKeyboard().Press("space");
    EXPECT_TRUE(asset->FindAction("Jump")->IsPressed());
    // Releases the asset while the second runtime still exists. Left to the end of the scope, it
    // would go after that runtime, as in the first half.
    asset.reset();
}

}  // namespace
