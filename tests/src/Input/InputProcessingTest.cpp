// The player's input processing: the move state, the button steps, crouching and the capsule, the
// look scale, the move target, settings and the inventory's IK pause, and the HUD's attack panel.
#include <gtest/gtest.h>

#include "CodeLinked/Optimization/PostProcessManager.h"
#include "CodeLinked/Settings/SettingsController.h"
#include "Game/Core/Interaction/InteractionController.h"
#include "Game/UI/CrossHairUIController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/PlayerAttackUIController.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "Game/UI/PlayerControlsUIController.h"
#include "InputFixture.h"
#include "engine/camera/Screen.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scenes/Templates.h"
#include "support/VectorExpect.h"

using namespace InputTests;
using Engine::Vector2;
using Engine::Vector3;
using Game::Character::Humanoid::MoveState;

namespace {

// Feeds simulated keys, mouse buttons and pen movement to the player's input processor and checks
// what comes out the other side. A test changes a device or raises an event, runs a frame, then
// reads the flags in InputContextData, the calls that reached the linked move controller, the
// capsule, the look target or the HUD. Most of those flags are static and so outlive a single
// test, which is why the tests without a fixture reset them by hand. The later tests add a small
// screen hierarchy on top of the same player and watch its buttons follow the input.
class InputProcessingTest : public InputFixture {};

// A move controller that records its calls.
class RecordingMover : public Engine::Component, public Game::Character::Humanoid::IMoveController {
public:
    // Keeps the last call and a running count. The state shows what a frame decided, and the count
    // shows whether the frame reached this mover at all.
    void Move(Vector2 input, MoveState state) override {
        ++moves;
        lastInput = input;
        lastState = state;
    }
    // Only Move is recorded. A call to one of these three leaves no trace, so a test with this
    // mover says nothing about looking or move targets.
    void MoveTo(Vector3) override {}
    void LookDelta(Vector2) override {}
    void LookAt(Vector3) override {}
    int moves = 0;
    Vector2 lastInput;
    // Starts as None so that a test expecting Run, Walk or Jump cannot pass before Move has been
    // called.
    MoveState lastState = MoveState::None;
};

// Each row sets several flags at once to pin the order of precedence: swim beats block, block
// beats run, and crouch beats a jump request. A new state needs rows that pair it with its
// neighbours in that order.
TEST(InputContextDataTest, TheActiveStateTakesTheFirstThatApplies) {
    struct Case {
        bool swim, block, crouch, jump, run;
        MoveState expected;
        const char* what;
    } cases[] = {
        {false, false, false, false, true, MoveState::Run, "running by default"},
        {false, true, false, false, true, MoveState::Walk, "block while running walks"},
        {true, true, false, false, true, MoveState::Swim, "swimming wins over block"},
        {false, false, true, true, true, MoveState::Crouch, "a jump while crouched stays Crouch"},
        {false, false, false, true, true, MoveState::Jump, "a jump request"},
        {false, false, false, false, false, MoveState::None, "neither running nor anything else"},
    };
    for (const Case& c : cases) {
        // All five flags are written on each pass because they are static; one left out would
        // carry over from the row before.
        InputContextData::IsSwim = c.swim;
        InputContextData::IsBlock = c.block;
        InputContextData::IsCrouch = c.crouch;
        InputContextData::IsJumpFrame = c.jump;
        InputContextData::IsRun = c.run;
        EXPECT_EQ(InputContextData::ActiveState(), c.expected) << c.what;
    }
    // Clears what the last row left behind, so that the check below and later tests start from a
    // known state.
    ResetInputState();
    EXPECT_FALSE(InputContextData::IsAttackPaused()) << "no player";
}

TEST(InputContextDataTest, AutoAttackRaisesOnlyOnAChange) {
    // The expected list has no entry for the first SetAutoAttack(false), so the value has to be
    // false before the handler is added.
    ResetInputState();
    std::vector<bool> seen;
    // The handler holds the local vector by reference, so the event must not reach it once this
    // test has returned.
    InputContextData::OnAutoAttackChange().Add([&](bool v) { seen.push_back(v); });
    InputContextData::SetAutoAttack(false);
    InputContextData::SetAutoAttack(true);
    InputContextData::SetAutoAttack(true);
    InputContextData::SetAutoAttack(false);
    // Four calls give two events: false on false is silent, true is raised, the repeated true is
    // silent, and the last false is raised.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    ResetInputState();
}

// Two flags with different lifetimes are at work. IsJumpFrame is the request, used up by the
// movement step of the same frame, while IsJumping stays set through that frame and clears in the
// next. Tap runs the processing itself, so its results can be read straight after it.
TEST_F(InputProcessingTest, AJumpPressIsOneMoveAndIsDroppedAfterwardsUnlessCrouched) {
    auto* mover = body->AddComponent<RecordingMover>();
    processor->SetController(mover);
    Tap("space");
    EXPECT_EQ(mover->lastState, MoveState::Jump);
    EXPECT_FALSE(InputContextData::IsJumpFrame) << "the movement step drops the request";
    EXPECT_TRUE(InputContextData::IsJumping) << "held during that frame";
    Frame();
    EXPECT_EQ(mover->lastState, MoveState::Run);
    EXPECT_FALSE(InputContextData::IsJumping);

    // The flag is set directly, which gives the Crouch state without going through the button step
    // that also changes stealth and the capsule.
    InputContextData::IsCrouch = true;
    Tap("space");
    EXPECT_EQ(mover->lastState, MoveState::Crouch);
    EXPECT_FALSE(InputContextData::IsJumpFrame);
    // One more crouched frame passes before the player stands up. A request that was only
    // postponed by crouching would then show as Jump below instead of Run.
    Frame();
    InputContextData::IsCrouch = false;
    Frame();
    EXPECT_EQ(mover->lastState, MoveState::Run) << "the request did not survive the crouched frame";
}

TEST_F(InputProcessingTest, BlockHeldWalksAndAimAndTheCursorToggle) {
    auto* mover = body->AddComponent<RecordingMover>();
    processor->SetController(mover);
    // Press keeps the button down until Release, unlike Tap, so block can be seen both starting
    // and ending.
    Engine::InputSystem::Current().GetMouse().Press("rightButton");
    Frame();
    EXPECT_TRUE(InputContextData::IsBlock);
    EXPECT_EQ(mover->lastState, MoveState::Walk);
    Engine::InputSystem::Current().GetMouse().Release("rightButton");
    Frame();
    EXPECT_FALSE(InputContextData::IsBlock);

    Tap("q");
    EXPECT_TRUE(InputContextData::IsAiming);
    // A frame without the key: if aiming were read as a hold, it would fall back to false here.
    Frame();
    EXPECT_TRUE(InputContextData::IsAiming) << "a toggle, not a hold";
    Tap("q");
    EXPECT_FALSE(InputContextData::IsAiming);

    // The cursor lock is a toggle as well, so the second tap has to bring back None and not merely
    // keep Locked.
    Tap("tab");
    EXPECT_EQ(Engine::Cursor::LockState(), Engine::CursorLockMode::Locked);
    Tap("tab");
    EXPECT_EQ(Engine::Cursor::LockState(), Engine::CursorLockMode::None);
}

// Crouching has two entrances, the key that toggles and ListenCrouchState that sets a given state.
// Both must leave the flag and the capsule in step, and the key is also checked for invisibility
// and the stealth volume.
TEST_F(InputProcessingTest, ACrouchPressTogglesInvisibilityStealthAndTheCapsuleEitherWay) {
    auto* effects =
        Engine::SceneObject::Create("PostProcessing")->AddComponent<CodeLinked::Optimization::PostProcessManager>();
    effects->_stealthVolume =
        Engine::CreateChild(*effects->Owner(), "Stealth")->AddComponent<Engine::PostProcessVolume>();
    // Starts disabled, so an enabled volume after the tap can only come from the crouch press.
    effects->_stealthVolume->SetEnabled(false);
    auto* capsule = controller->Cc.Get();
    ASSERT_NE(capsule, nullptr);
    // The standing size is read before the first press because every crouched value is compared
    // with it: a height of 1.8 would become 1.8 / 1.5 = 1.2.
    const float height = capsule->Height();
    const Vector3 centre = capsule->Center();

    Tap("leftCtrl");
    EXPECT_TRUE(InputContextData::IsCrouch);
    EXPECT_FLOAT_EQ(receiver->Invisibility, 1.0f);
    EXPECT_TRUE(effects->_stealthVolume->Enabled());
    EXPECT_NEAR(capsule->Height(), height / 1.5f, 1e-5f) << "the button path resizes too";
    // The centre shrinks by the same factor as the height. Scaling the height alone would move the
    // bottom of the capsule.
    Testing::ExpectNear(capsule->Center(), centre / 1.5f, "centre");
    Frame();
    Tap("leftCtrl");
    EXPECT_FALSE(InputContextData::IsCrouch);
    EXPECT_FLOAT_EQ(receiver->Invisibility, 0.0f);
    EXPECT_FALSE(effects->_stealthVolume->Enabled());
    EXPECT_NEAR(capsule->Height(), height, 1e-5f);

    // A screen control: the state follows, and a repeated state changes nothing.
    processor->ListenCrouchState(true);
    // The same state again has to be a no-op. Shrinking a second time would leave the height at 1
    // / 2.25 of the standing one.
    processor->ListenCrouchState(true);
    EXPECT_TRUE(InputContextData::IsCrouch);
    EXPECT_NEAR(capsule->Height(), height / 1.5f, 1e-5f) << "shrunk once";
    processor->ListenCrouchState(false);
    // The same rule on the way up: growing twice would leave the capsule 1.5 times too tall.
    processor->ListenCrouchState(false);
    EXPECT_NEAR(capsule->Height(), height, 1e-5f);
    Testing::ExpectNear(capsule->Center(), centre, "centre back");
}

// The movement is divided by the density, 8 / 400 = 0.02, and a gain of 50 turns that into one
// degree.
TEST_F(InputProcessingTest, FourHundredDpiAndEightUnitsTurnTheLookOneDegree) {
    Engine::Screen::SetDpi(400.0f);
    // Only the difference is compared, so the test does not depend on where the target faces at
    // the start.
    const float yaw = controller->_targetManager->_targetRotation.y;
    Engine::InputSystem::Current().GetPen().SetVector2("delta", Vector2(8.0f, 0.0f));
    Frame();
    EXPECT_NEAR(controller->_targetManager->_targetRotation.y - yaw, 1.0f, 1e-4f);
    Testing::ExpectNear(processor->LookModule()->_look, Vector2(1.0f, 0.0f), "the last delta");
    // The density belongs to the static Screen, so a value left at 400 would rescale the look in
    // later tests of the same process.
    Engine::Screen::SetDpi(Engine::Screen::DefaultDpi);
}

// Three ways to be linked: to a given mover, to the player's own controller after nullptr, and to
// nothing once the given mover is destroyed. The count staying at 1 proves that the second frame
// went elsewhere.
TEST_F(InputProcessingTest, SetControllerNoneGivesTheMovementBackToThePlayersOwn) {
    auto* mover = body->AddComponent<RecordingMover>();
    processor->SetController(mover);
    Frame();
    EXPECT_EQ(mover->moves, 1);
    processor->SetController(nullptr);
    EXPECT_EQ(processor->MoveModule()->linkedController(), controller);
    Frame();
    EXPECT_EQ(mover->moves, 1);

    processor->SetController(mover);
    // Unlike SetController(nullptr), destroying the mover does not fall back to the player's own
    // controller. The link reads as empty, and the frame below has to get through without one.
    Engine::Runtime::Current().DestroyImmediate(mover);
    EXPECT_EQ(processor->MoveModule()->linkedController(), nullptr) << "a destroyed mover reads empty";
    Frame();
}

// Guards against two players sharing state: the copy must refer to the controller on its own
// object and hold its own input map, not the original's.
TEST_F(InputProcessingTest, ACopyBuildsItsOwnMapAndDrivesItsOwnController) {
    Engine::SceneObject* copy = Engine::Runtime::Current().Instantiate(*body);
    auto* copied = copy->GetComponent<Game::Character::Input::GameInputProcessor>();
    ASSERT_NE(copied, nullptr);
    auto* copiedController = copy->GetComponent<Game::Character::Humanoid::HumanoidController>();
    EXPECT_EQ(copied->_controller.Get(), copiedController) << "the reference follows the copy";
    ASSERT_NE(copied->InputAsset(), nullptr);
    EXPECT_NE(copied->InputAsset(), processor->InputAsset()) << "a map of its own";
    // The links are compared only after a frame has run with both processors alive, so that either
    // one taking over the other's controller would show.
    Frame();
    EXPECT_EQ(copied->MoveModule()->linkedController(), copiedController);
    EXPECT_EQ(processor->MoveModule()->linkedController(), controller);
}

TEST_F(InputProcessingTest, TheInventoryCanvasPausesHandAndLookIK) {
    Game::UI::PlayerCanvasUIController::OnActivateInventory().Raise(true);
    EXPECT_FALSE(controller->DoHandsIk());
    EXPECT_FALSE(controller->DoLookIk);
    Game::UI::PlayerCanvasUIController::OnActivateInventory().Raise(false);
    EXPECT_TRUE(controller->DoHandsIk());
    EXPECT_TRUE(controller->DoLookIk);
    // Both flags are back to true before the processor is disabled. Otherwise the last check could
    // not tell an ignored event from one that was handled.
    processor->SetEnabled(false);
    Game::UI::PlayerCanvasUIController::OnActivateInventory().Raise(true);
    EXPECT_TRUE(controller->DoLookIk) << "a disabled processor does not listen";
}

// Settings arrive by two routes: the current ones are read when the processor is enabled, and
// later changes reach it at once.
TEST_F(InputProcessingTest, SettingsApplyAtOnceWhenTheControllerExistsAndOnEveryApplication) {
    using CodeLinked::Settings::SettingsController;
    auto* settings = SettingsController::Instance();
    auto data = std::make_shared<CodeLinked::Settings::SettingsData>();
    data->SensitivityFactor = 2.5f;
    settings->SetSettingsCurrent(data);
    // Switching off and on makes the processor pick up the data set just above.
    processor->SetEnabled(false);
    processor->SetEnabled(true);
    EXPECT_FLOAT_EQ(processor->LookModule()->SensitivityFactor(), 2.5f);
    // The sensitivity is the factor times 50, so 2.5 gives 125.
    EXPECT_FLOAT_EQ(processor->LookModule()->LookSensitivity(), 125.0f);
    // From here the processor is not enabled again, so these changes can only arrive through the
    // settings controller's own notification.
    settings->SetThirdPerson(true);
    EXPECT_TRUE(controller->IsThirdPerson);
    settings->SetSensitivity(0.5f);
    EXPECT_FLOAT_EQ(processor->LookModule()->SensitivityFactor(), 0.5f);
}

// Builds the screens as a chain of parents: root, HUD, controls, attack panel, interaction view.
// The HUD's UserControlls is left unset on purpose of the tests, since it decides whether the HUD
// step finds a panel.
class AttackHudTest : public InputFixture {
protected:
    AttackHudTest() {
        auto* screens = Engine::SceneObject::Create("GameScreens");
        root = screens->AddComponent<Game::UI::GameUIManager>();
        auto* hudObject = Engine::CreateChild(*screens, "Hud");
        hud = hudObject->AddComponent<Game::UI::GameCanvasUIController>();
        hud->Reset();
        auto* controlsObject = Engine::CreateChild(*hudObject, "UserControlls");
        controls = controlsObject->AddComponent<Game::UI::PlayerControlsUIController>();
        controls->Reset();
        auto* panelObject = Engine::CreateChild(*controlsObject, "Attack");
        panel = panelObject->AddComponent<Game::UI::PlayerAttackUIController>();
        panel->Reset();
        panel->BlockButton = Engine::CreateChild(*panelObject, "Block");
        panel->JumpButton = Engine::CreateChild(*panelObject, "Jump");
        // The interaction view is of the same class as the panel that holds it, so IsActive has to
        // be asked of the view and not of the panel.
        auto* view =
            Engine::CreateChild(*panelObject, "Interaction")->AddComponent<Game::UI::PlayerAttackUIController>();
        view->Reset();
        panel->interactionView = view;
        root->panels = {Engine::Ref<Architecture::Core::View::UIController>(hud)};
        root->CollectChildren();
        interaction =
            Engine::SceneObject::Create("Interaction")->AddComponent<Game::Interaction::InteractionController>();
        // One frame with the hierarchy complete, so that the tests begin with objects that have
        // already been through a frame.
        Frame();
    }
    // The event is static, so handlers added for these screens would otherwise stay subscribed
    // into the next test.
    ~AttackHudTest() override { Game::UI::GameUIManager::OnChangeActive().Clear(); }

    Game::UI::GameUIManager* root = nullptr;
    Game::UI::GameCanvasUIController* hud = nullptr;
    Game::UI::PlayerControlsUIController* controls = nullptr;
    Game::UI::PlayerAttackUIController* panel = nullptr;
    Game::Interaction::InteractionController* interaction = nullptr;
};

TEST_F(AttackHudTest, TheButtonsFollowBlockMeleeAndTheClosestOption) {
    // Gives the HUD its way to the panel. Without this link the frame would leave the buttons as
    // they are.
    hud->UserControlls = controls;
    Frame();
    EXPECT_FALSE(panel->BlockButton->ActiveSelf()) << "no melee state runs";
    EXPECT_TRUE(panel->JumpButton->ActiveSelf());
    EXPECT_FALSE(panel->interactionView->IsActive()) << "nothing in reach";

    Engine::InputSystem::Current().GetMouse().Press("rightButton");
    Frame();
    EXPECT_FALSE(panel->JumpButton->ActiveSelf()) << "blocking hides jump";
    EXPECT_FALSE(panel->interactionView->IsActive());
    Engine::InputSystem::Current().GetMouse().Release("rightButton");
    Frame();
    EXPECT_TRUE(panel->JumpButton->ActiveSelf());
}

// Both values are set to true first so that the frame's effect can be read: auto attack has to
// drop, while the view, which a full HUD step would hide with nothing in reach, has to stay.
TEST_F(AttackHudTest, WithoutCrosshairOrPanelAutoAttackIsOffAndTheStepIsSkipped) {
    InputContextData::SetAutoAttack(true);
    panel->interactionView->SetActive(true);
    Frame();  // no UserControlls set: no panel
    EXPECT_FALSE(InputContextData::AutoAttack()) << "no crosshair";
    EXPECT_TRUE(panel->interactionView->IsActive()) << "the HUD step was skipped";

    auto* crosshair = Engine::SceneObject::Create("CrossHair")->AddComponent<Game::UI::CrossHairUIController>();
    crosshair->_image = crosshair->Owner()->AddComponent<Engine::Image>();
    // Starts in Peace so that Empty below is a change made by the frame and not the initial state.
    crosshair->SetCurrentState(Game::UI::CrossHairState::Peace);
    // Has to be set again, because the frame before has already switched it off.
    InputContextData::SetAutoAttack(true);
    Frame();
    EXPECT_FALSE(InputContextData::AutoAttack()) << "nothing under the crosshair";
    EXPECT_EQ(crosshair->CurrentState(), Game::UI::CrossHairState::Empty);
    EXPECT_EQ(crosshair->_image->GetColor(), crosshair->DefaultColor);

    Engine::Runtime::Current().DestroyImmediate(root->Owner());
    // The HUD is a child of the destroyed root and goes with it, so the fixture's pointer no
    // longer refers to a live object.
    hud = nullptr;
    Frame();  // no screen root: skipped, no crash
}

TEST_F(AttackHudTest, TheAttackButtonSetsIsAttackWhileHeld) {
    Engine::InputSystem::Current().GetMouse().Press("leftButton");
    Frame();
    EXPECT_TRUE(InputContextData::IsAttack);
    // No new press happens in this frame, so the flag must come from the button being down and not
    // from the moment it went down.
    Frame();
    EXPECT_TRUE(InputContextData::IsAttack) << "held";
    Engine::InputSystem::Current().GetMouse().Release("leftButton");
    Frame();
    EXPECT_FALSE(InputContextData::IsAttack);
    // Pressed only after the mouse button is up and the flag has cleared, so the shoulder button
    // alone accounts for the attack.
    Engine::InputSystem::Current().GetGamepad().Press("rightShoulder");
    Frame();
    EXPECT_TRUE(InputContextData::IsAttack) << "the gamepad's shoulder";
}

}  // namespace
