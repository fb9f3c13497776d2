// The new-game intro's steps on a bare scene: a fake hint engine, a look action on the gamepad stick,
// the character moved by hand; the steps are read from the intro's log lines.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Game/Cutscene/IIntroHints.h"
#include "Game/Cutscene/NewGameCutscene.h"
#include "Game/Drop/DropInteraction.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/scenes/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using Game::Cutscene::Cutscene::Custom::NewGameCutscene;

// The intro finds this action by the path "Player/Look", so the map and action names must match
// the reference set in the fixture.
constexpr const char* kLook = R"json({"name": "Test", "maps": [{"name": "Player",
  "actions": [{"name": "Look", "type": "Value", "expectedControlType": "Vector2"}],
  "bindings": [{"path": "<Gamepad>/rightStick", "action": "Look"}]}]})json";

// Phases are only recorded, never shown on their own: the answer for phase 3 stays false until the
// test sets `phase3`, and for other phases it is always false. This lets the test hold the intro
// at each wait.
class FakeHints : public Engine::Component, public Game::Cutscene::IIntroHints {
public:
    std::vector<int> reported;
    bool phase3 = false, clicked = false, cleaned = false;
    void CleanTutorial() override { cleaned = true; }
    void ReportTutorialPhase(int phase) override { reported.push_back(phase); }
    bool IsTutorialPhaseShowed(int phase) const override { return phase == 3 && phase3; }
    bool IsUseClicked() const override { return clicked; }
    void CompleteIntro() override {}
};

class NewGameCutsceneTest : public Testing::EngineFixture {
protected:
    NewGameCutsceneTest() {
        // An empty scene is enough, but it must be registered under this name before the first
        // frame, when the intro starts loading it.
        scenes.AddScene("HelperInterface", [](Engine::Scene&) {});
        hints = Engine::SceneObject::Create("Hints")->AddComponent<FakeHints>();
        Game::Cutscene::IIntroHints::Register(hints);
        character = Engine::SceneObject::Create("IntroCharacter");
        stand = Engine::SceneObject::Create("Stand");
        // Three units from the character at the origin is a squared distance of 9, well above 1.3,
        // so the walk can't end before the test moves the character.
        stand->GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
        chest = Engine::SceneObject::Create("Chest")->AddComponent<Game::Drop::DropInteraction>();
        // It starts usable so that the test can tell the intro switched it off.
        chest->_isPickupAble = true;
        auto* intro = Engine::SceneObject::Create("Cutscene")->AddComponent<NewGameCutscene>();
        intro->character = character;
        intro->_chestPlayerPos = &stand->GetTransform();
        intro->_fakeChestWithLoot = chest;
        intro->lookAction = {asset, "Player/Look"};
    }
    // The gamepad is reached through the current input system, so the stick is centred here as
    // well, in case a failed assertion left the test before its own reset.
    ~NewGameCutsceneTest() override { Engine::InputSystem::Current().GetGamepad().SetVector2("rightStick", {}); }
    bool Logged(const char* text) const { return log.Has(text); }
    void Stick(float x, float y) { Engine::InputSystem::Current().GetGamepad().SetVector2("rightStick", {x, y}); }

    Engine::SceneManager scenes{*runtime};
    // Member initializers run before the constructor body, so the asset exists by the time
    // `lookAction` takes it.
    std::shared_ptr<Engine::InputActionAsset> asset = Engine::InputActionAsset::FromJson(kLook);
    FakeHints* hints = nullptr;
    Engine::SceneObject* character = nullptr;
    Engine::SceneObject* stand = nullptr;
    Game::Drop::DropInteraction* chest = nullptr;
};

}  // namespace

TEST_F(NewGameCutsceneTest, TheStepsWaitForTheLookTheWalkAndThePhaseThreeHintBeforeTheChest) {
    Frames(10);  // the hint scene loads, the look step starts
    ASSERT_TRUE(Logged("[Cutscene] -> LookTutorial"));
    EXPECT_TRUE(hints->cleaned);
    EXPECT_FALSE(chest->_isPickupAble) << "the chest is not usable from the start";
    Frames(30);  // no look: nothing counts
    EXPECT_FALSE(Logged("[Cutscene] Movement Update"));
    // The length of (0.3, 0.4) is 0.5, so 18 frames add up to 9, short of ten, and the 4 that
    // follow bring it to 11. The margin on both sides allows for a frame's delay.
    Stick(0.3f, 0.4f);  // 0.5 a frame: ten needs twenty frames
    Frames(18);
    EXPECT_FALSE(Logged("[Cutscene] Movement Update"));
    Frames(4);
    ASSERT_TRUE(Logged("[Cutscene] Movement Update"));
    EXPECT_FALSE(asset->FindAction("Player/Look")->Enabled());
    Stick(0.0f, 0.0f);

    // A squared distance of exactly 1.3 keeps walking; less ends the walk.
    const Engine::Vector3 goal = stand->GetTransform().Position();
    Engine::Vector3 at;
    bool exact = false;
    // Rounding means that many positions never give exactly 1.3f. For each x, z starts at the
    // computed root and moves one representable float at a time, towards the goal when too far and
    // away when too near, until the squared distance matches or 40 tries are used up.
    for (int k = 0; k < 400 && !exact; ++k) {
        at.x = static_cast<float>(k) / 1024.0f;
        at.z = goal.z - std::sqrt(1.3f - at.x * at.x);
        for (int i = 0; i < 40 && !exact; ++i) {
            exact = (goal - at).SqrMagnitude() == 1.3f;
            if (!exact) at.z = std::nextafter(at.z, (goal - at).SqrMagnitude() > 1.3f ? 3.0f : 0.0f);
        }
    }
    // Without an exact hit the next check would say nothing about the boundary, so the test stops
    // here.
    ASSERT_TRUE(exact);
    character->GetTransform().SetPosition(at);
    Frames(5);
    EXPECT_FALSE(Logged("[Cutscene] -> LookAtChest"));
    // One unit from the stand gives a squared distance of 1, below 1.3, which ends the walk.
    character->GetTransform().SetPosition({0.0f, 0.0f, 2.0f});
    Frames(3);
    ASSERT_TRUE(Logged("[Cutscene] OpenTutorial"));
    EXPECT_EQ(hints->reported, (std::vector<int>{2, 1, 3}));

    // The chest waits for the hint engine to show phase 3, then for the use.
    Frames(10);
    // Phase 3 has been reported by now, but reporting it isn't enough: the chest stays closed
    // until the hint engine says the phase was shown.
    EXPECT_FALSE(chest->_isPickupAble);
    hints->phase3 = true;
    Frames(2);
    EXPECT_TRUE(chest->_isPickupAble);
    // A usable chest doesn't finish the step by itself; ten idle frames show that the intro is
    // waiting for the click.
    Frames(10);
    EXPECT_FALSE(Logged("[Cutscene] OpenTutorial Finshed"));
    hints->clicked = true;
    Frames(3);
    EXPECT_TRUE(Logged("[Cutscene] OpenTutorial Finshed"));
    EXPECT_TRUE(Logged("RemoveHandOnChest"));
}
