// The game's input map: the definition's actions and bindings, the listener record, the schemes.
#include <gtest/gtest.h>

#include <string>

#include "Game/Character/Input/GameInputMap.h"
#include "engine/input/InputSystem.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

using Engine::Vector2;
using Game::Character::Input::GameInputMap;

namespace {

// Plays simulated devices against the input map and checks what its actions deliver. Constructing
// a GameInputMap reads the definition and looks up the actions, so a missing one shows up there
// and not at first use. The tests that press keys or move sticks call Enable first, then count
// listener callbacks or read action values directly. The keyboard and gamepad come from
// InputSystem::Current(), not from the map.
class GameInputMapTest : public Testing::EngineFixture {
protected:
    Engine::InputSystem& Input() { return Engine::InputSystem::Current(); }
};

// Counts callbacks and not key presses: started, performed and canceled all arrive at the same
// method, so one full press and release of jump adds 3.
struct CountingListener : GameInputMap::IPlayerActions {
    int moves = 0, jumps = 0;
    void OnMove(const GameInputMap::Context&) override { ++moves; }
    void OnLook(const GameInputMap::Context&) override {}
    void OnAttack(const GameInputMap::Context&) override {}
    void OnBlock(const GameInputMap::Context&) override {}
    void OnJump(const GameInputMap::Context&) override { ++jumps; }
    void OnCrouch(const GameInputMap::Context&) override {}
    void OnMouseSwitch(const GameInputMap::Context&) override {}
    void OnInteraction(const GameInputMap::Context&) override {}
    void OnInteractionValue(const GameInputMap::Context&) override {}
    void OnAim(const GameInputMap::Context&) override {}
};

TEST_F(GameInputMapTest, TheDefinitionHasItsMapsActionsBindingsAndSchemes) {
    GameInputMap input;
    EXPECT_EQ(input.asset()->Name(), "GameInputMap");
    EXPECT_EQ(input.AllActions().size(), 17u);
    EXPECT_EQ(input.bindings().size(), 31u) << "27 bindings, the composite's four parts counted apart";
    EXPECT_FALSE(input.bindingMask().has_value());
    EXPECT_FALSE(input.devices().has_value());
    EXPECT_EQ(input.PCScheme().bindingGroup, "PC");
    EXPECT_EQ(input.MobileScheme().bindingGroup, "Mobile");
    EXPECT_TRUE(input.MobileScheme().devices.empty());
    EXPECT_EQ(input.Player().Get()->Name(), "Player");
    EXPECT_EQ(input.Map().Zoom()->Name(), "Zoom");
    EXPECT_EQ(input.App().Esc()->Name(), "Esc");
    EXPECT_TRUE(input.Contains(input.Player().Aim()));
    // The path is map name, slash, action name, and leads to the same action object as the
    // accessor.
    EXPECT_EQ(input.FindAction("Map/Click"), input.Map().Click());
    // Only invertX is given, so y keeps the processor's default, which inverts it, as the Look
    // reading in the last test shows.
    EXPECT_EQ(input.Player().Look()->Processors(), "InvertVector2(invertX=false)");
}

TEST_F(GameInputMapTest, ADefinitionLackingAnActionFailsAtConstruction) {
    // "Aim" renamed, its binding following: a valid definition without one of the actions.
    std::string text = GameInputMap::Definition();
    int renamed = 0;
    // The closing quote in the search text keeps longer names out, and it also ends the loop:
    // "Aiming" in quotes does not match when the search resumes at the replaced spot.
    for (auto at = text.find("\"Aim\""); at != std::string::npos; at = text.find("\"Aim\"", at), ++renamed)
        text.replace(at, 5, "\"Aiming\"");
    // One hit is the action's name and the other its binding's reference; both have to change
    // together.
    ASSERT_EQ(renamed, 2);
    // Braces are needed here, since GameInputMap(text) as a statement would declare a new variable
    // called text.
    EXPECT_THROW(GameInputMap{text}, Engine::InputLookupError);
    EXPECT_TRUE(log.Has("Aim"));
}

TEST_F(GameInputMapTest, AListenerAddedTwiceSubscribesOnceAndCanBeRemovedOrReplaced) {
    GameInputMap input;
    input.Enable();
    CountingListener first, second;
    auto player = input.Player();
    player.AddCallbacks(&first);
    player.AddCallbacks(&first);
    player.AddCallbacks(nullptr);
    Input().GetKeyboard().Press("space");  // started + performed
    // One subscription times two phases gives 2; a second subscription would have made it 4.
    EXPECT_EQ(first.jumps, 2);
    Input().GetKeyboard().Release("space");  // canceled
    EXPECT_EQ(first.jumps, 3);

    player.SetCallbacks(&second);
    Input().GetKeyboard().Press("space");
    EXPECT_EQ(first.jumps, 3) << "SetCallbacks drops every earlier listener";
    EXPECT_EQ(second.jumps, 2);
    // Removed while the key is still down, so the canceled phase at the release finds no listener
    // and the count stays at 2.
    player.RemoveCallbacks(&second);
    player.RemoveCallbacks(&first);  // not recorded: nothing happens
    Input().GetKeyboard().Release("space");
    EXPECT_EQ(second.jumps, 2);
}

TEST_F(GameInputMapTest, MoveAndLookReadTheirDevices) {
    GameInputMap input;
    input.Enable();
    auto& keys = Input().GetKeyboard();
    keys.Press("w");
    keys.Press("d");
    // Two keys together would give (1, 1); the expected vector has length 1, about 0.7071 on each
    // axis, so a diagonal is no faster than a straight move.
    const float d = 1.0f / std::sqrt(2.0f);
    Testing::ExpectNear(input.Player().Move()->ReadVector2(), Vector2(d, d), "W and D: the diagonal");
    // Both keys are let go before the stick moves, so that the next reading comes from the stick
    // alone.
    keys.Release("w");
    keys.Release("d");
    Input().GetGamepad().SetVector2("leftStick", Vector2(0.25f, -0.5f));
    Testing::ExpectNear(input.Player().Move()->ReadVector2(), Vector2(0.25f, -0.5f), "the left stick");

    Input().GetGamepad().SetVector2("rightStick", Vector2(0.5f, 0.25f));
    // Traced through: 0.5 times 30 is 15, and 0.25 times 30 is 7.5, turned to -7.5 by the y
    // inversion. Drag reads the same stick without the scale.
    Testing::ExpectNear(input.Player().Look()->ReadVector2(), Vector2(15.0f, -7.5f), "x 30, y inverted");
    Testing::ExpectNear(input.Map().Drag()->ReadVector2(), Vector2(-0.5f, -0.25f), "Drag inverts both");
}

}  // namespace
