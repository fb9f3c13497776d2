/*
 * Drives the intro as one long coroutine that awaits smaller ones in turn and changes the HUD, the
 * animator and the character's controller between them. `OnStart` leads to `Initialize`, which
 * poses the character and sets the clock before the main routine begins. The steps share the scene
 * references and fetch them again after a wait, since an object may be gone by then.
 * `RevertCharacter` undoes the preset switches before `Complete` passes position and look on to
 * the spawned player. Progress is reported twice: as phases to the hint engine and as numbered
 * steps to analytics.
 */
#include "Game/Cutscene/NewGameCutscene.h"

#include <cmath>
#include <stdexcept>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderModel.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/IK/HandsIKManager.h"
#include "Game/Character/Player/HumanoidMetrics.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/Interaction/InteractionController.h"
#include "Game/Cutscene/IIntroHints.h"
#include "Game/Drop/DropInteraction.h"
#include "Game/GameOver/PlayerDeathManager.h"
#include "Game/PlayerSpawn/PlayerSpawnController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/HudMenuUIController.h"
#include "Game/UI/PlayerAttackUIController.h"
#include "Game/UI/PlayerControlsUIController.h"
#include "Wrappers/Analytics/AnalyticsService.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"
#include "Systems/SeamlessWorld/LocationManager.h"
#include "Systems/Weather/DayCycle/DayProgressManager.h"
#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace Game::Cutscene::Cutscene::Custom {

ENGINE_TYPE(NewGameCutscene, "Game.Cutscene.Cutscene.Custom.NewGameCutscene").Base<Game::Cutscene::AbstractCutscene>();

using Game::Character::Humanoid::MoveState;
using Game::UI::GameCanvasUIController;

namespace {

constexpr const char* HelperSceneName = "HelperInterface";

// Brings an angle into the 0 to 360 range. `fmod` keeps the sign of its input, hence the second
// step: 725 gives 5, while -30 stays -30 and then becomes 330.
float Turn(float degrees) {
    const float turned = std::fmod(degrees, 360.0f);
    return turned < 0.0f ? turned + 360.0f : turned;
}

// Searched for at each use rather than kept, so no step holds a canvas pointer across a wait.
GameCanvasUIController* GameCanvas() {
    return Engine::Runtime::HasCurrent() ? Engine::Runtime::Current().FindObjectOfType<GameCanvasUIController>(true)
                                         : nullptr;
}

Game::UI::PlayerAttackUIController* AttackControls(Game::UI::PlayerControlsUIController* controls) {
    return controls ? dynamic_cast<Game::UI::PlayerAttackUIController*>(controls->attackControls.Get()) : nullptr;
}

void SetObjectActive(const Engine::Ref<Engine::SceneObject>& object, bool state) {
    if (auto* o = object.Get()) o->SetActive(state);
}

// The attack controls become the controls' shown panel, with their interaction prompt shown or hidden.
void ShowAttackControls(Game::UI::PlayerControlsUIController* controls, bool interaction) {
    // Attack controls that are missing or of another type leave the shown panel as it was.
    auto* attack = AttackControls(controls);
    if (!attack) return;
    controls->SetActiveController(attack);
    if (auto* view = attack->interactionView.Get()) view->SetActive(interaction);
}

Packages::SceneLoader::SceneLoaderModel* LoaderModel() {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* models = root ? root->ModelManager() : nullptr;
    return models ? models->GetModel<Packages::SceneLoader::SceneLoaderModel>() : nullptr;
}

bool IsSceneLoaded(const std::string& name) {
    return Engine::SceneManager::HasCurrent() && Engine::SceneManager::Current().IsLoaded(name);
}

}  // namespace

bool NewGameCutscene::IsDone() {
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    // The key's presence counts, not its text: a stored "false" would still read as done. That is
    // why `SetIsDone(false)` deletes the key instead of writing a value.
    return prefs && prefs->HasKey(TUTORIAL_KEY);
}

void NewGameCutscene::SetIsDone(bool value) {
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    if (!prefs) return;
    if (value)
        prefs->WriteKey<std::string>(TUTORIAL_KEY, "true");
    else
        prefs->DeleteKey(TUTORIAL_KEY);
}

std::shared_ptr<Services::ConcreteServices::Analytics::AnalyticsService> NewGameCutscene::AnalyticsService() const {
    auto* services = Services::Core::CurrentServicesManager();
    return services ? services->GetService<Services::ConcreteServices::Analytics::AnalyticsService>() : nullptr;
}

Game::Player::PlayerObject* NewGameCutscene::PlayerObject() const { return Game::Player::PlayerObject::Instance(); }

void NewGameCutscene::SetFakeCanvasState(bool state) { SetObjectActive(_fakeCanvas, state); }

void NewGameCutscene::SetActive(bool /*state*/) {
    throw std::logic_error("NewGameCutscene::SetActive is not implemented");
}

// This method hides the base class's event of the same name, so code in this class must write
// `AbstractCutscene::OnStart` to reach the event. A controller set in the scene wins over the
// current player's.
void NewGameCutscene::OnStart() {
    if (!HumanoidController)
        if (auto* player = PlayerObject()) HumanoidController = player->HumanoidController.Get();
    Initialize(this);
}

// Both presets come first because the started routine builds on them: the hand weight, for
// example, has to be 0 before it is raised. The base version is not called, so the start event is
// not raised from here.
void NewGameCutscene::Initialize(void* data) {
    PresetCharacter();
    PresetScene();
    _mainIE = Engine::StartRoutine(this, MainCoroutine(data));
}

Engine::Routine NewGameCutscene::MainCoroutine(void* /*data*/) {
    using Game::Interaction::InteractionController;
    // 1. The island streaming follows the intro character.
    if (auto* location = Systems::Seamless_World::LocationManager::Instance())
        if (auto* controller = HumanoidController.Get()) location->SetPlayer(&controller->GetTransform());
    // 2-3.
    SetChestActive(false);
    PushTutorial("1");
    // 4. The HUD without its menus and stick.
    if (auto* ui = Game::UI::GameUIManager::Instance()) ui->SetActiveController<GameCanvasUIController>();
    if (auto* canvas = GameCanvas()) {
        SetObjectActive(canvas->Hud, false);
        if (auto* hud = canvas->GetControllerRecursive<Game::UI::HudMenuUIController>()) hud->SetActive(false);
        if (auto* controls = canvas->UserControlls.Get()) {
            // The controls object itself is switched on and just its stick is hidden; the stick
            // returns once the look step has ended.
            controls->Owner()->SetActive(true);
            SetObjectActive(controls->Joystick, false);
            ShowAttackControls(controls, false);
        }
    }
    // 5.
    co_await LoadHelperScene();
    // 6.
    SetFakeCanvasState(true);
    if (_background) {
        // The tween is not awaited and can outlast both this block and the image, so its callbacks
        // hold their own copy of the reference and test it at each call.
        Engine::Ref<Engine::Image> image = _background;
        Engine::Tweens::Alpha([image] { return image ? image->GetColor().a : 0.0f; },
                              [image](float alpha) {
                                  if (auto* i = image.Get()) {
                                      // The colour is read back each time so that the fade changes
                                      // the alpha and keeps the image's tint.
                                      Engine::Color c = i->GetColor();
                                      c.a = alpha;
                                      i->SetColor(c);
                                  }
                              },
                              0.0f, 3.0f);
    }
    SetFakeCanvasState(false);
    // 7.
    co_await LookTutorial();
    // 8.
    if (auto* controller = HumanoidController.Get()) controller->Moving().SetForceState(MoveState::Lay);
    // Looked up again, because the canvas found before the waits may have been destroyed
    // meanwhile.
    if (auto* canvas = GameCanvas())
        if (auto* controls = canvas->UserControlls.Get()) SetObjectActive(controls->Joystick, true);
    PushTutorial("2");
    // 9.
    co_await MovementUpdate();
    // 10.
    if (auto* animator = Animator.Get()) animator->SetInteger("WeaponArmed", -1);
    if (auto* controller = HumanoidController.Get()) controller->Moving().SetForceState(MoveState::Crouch);
    if (auto* canvas = GameCanvas())
        if (auto* controls = canvas->UserControlls.Get()) {
            controls->SetActiveController(static_cast<Architecture::Core::View::UIController*>(nullptr));
            SetObjectActive(controls->TouchPad, false);
            SetObjectActive(controls->Joystick, false);
        }
    // These two are started without being awaited: they settle the body and the view while the
    // hand rises below. Each checks its own references every frame and ends by itself.
    Engine::StartRoutine(this, PositionCorrection());
    Engine::StartRoutine(this, LookAtChest());
    // The layer goes to full weight at once, while the hand's own weight climbs over several
    // frames. On the way back both fade together in `RemoveHandOnChest`.
    SetLayerWeight(1.0f);
    // 11.
    co_await PutHandOnChest();
    // 12. The chest waits for the phase-3 hint (step 13); the controls come back.
    if (auto* canvas = GameCanvas())
        if (auto* controls = canvas->UserControlls.Get()) {
            SetObjectActive(controls->TouchPad, false);
            SetObjectActive(controls->Joystick, false);
            ShowAttackControls(controls, false);
        }
    PushTutorial("3");
    // 13.
    co_await OpenTutorial();
    // 14.
    co_await RemoveHandOnChest();
    // 15.
    SetLayerWeight(0.0f);
    if (auto* animator = Animator.Get()) animator->SetInteger("WeaponArmed", 0);
    if (auto* controller = HumanoidController.Get()) controller->Moving().SetForceState(MoveState::None);
    SetDefaultCanvas();
    RevertCharacter();
    // Comes last because it replaces the intro character: the pose and the HUD are back to normal
    // before the real player appears, and also when the hand-over fails and the character stays.
    Complete();
}

Engine::Routine NewGameCutscene::LoadHelperScene() {
    // One hint window: a load the hint controller asked for (queued or running) is waited for.
    auto* loader = LoaderModel();
    const bool requested = loader && loader->IsLoaded(HelperSceneName);
    if (!IsSceneLoaded(HelperSceneName) && !requested && Engine::SceneManager::HasCurrent())
        Engine::SceneManager::Current().LoadSceneAsync(HelperSceneName, Engine::LoadSceneMode::Additive);
    while (!IsSceneLoaded(HelperSceneName)) {
        Engine::Debug::Log("!helperScene.isLoaded", this);
        co_await Engine::NextFrame{};
    }
    Engine::Debug::Log("CleanTutorial", this);
    // The clean has to follow the load and precede the look step: it forgets received events, so a
    // phase reported earlier would be lost.
    if (auto* hints = IIntroHints::Current()) hints->CleanTutorial();
}

Engine::Routine NewGameCutscene::LookTutorial() {
    Engine::Debug::Log("[Cutscene] -> LookTutorial", this);
    // Phase numbers do not follow the playing order: looking is phase 2 and comes first, walking
    // is phase 1 and comes second. They also differ from the analytics steps.
    if (auto* hints = IIntroHints::Current()) hints->ReportTutorialPhase(2);
    // The whole input asset is switched on for this step and off again after it, not just the one
    // action.
    if (auto asset = lookAction.asset.lock()) asset->Enable();
    float total = 0.0f;
    while (total < LookGoal) {
        // Sums how far the look input is pushed in each frame, whatever its direction, so moving
        // back and forth adds up. Four frames of magnitude 2.5 reach the goal of 10.
        if (auto* action = lookAction.Get()) total += action->ReadVector2().Magnitude();
        // Leaves in the frame that reaches the goal instead of waiting for one more.
        if (total >= LookGoal) break;
        co_await Engine::NextFrame{};
    }
    if (auto asset = lookAction.asset.lock()) asset->Disable();
}

Engine::Routine NewGameCutscene::MovementUpdate() {
    Engine::Debug::Log("[Cutscene] Movement Update", this);
    if (auto* hints = IIntroHints::Current()) hints->ReportTutorialPhase(1);
    for (;;) {
        auto* intro = character.Get();
        auto* stand = _chestPlayerPos.Get();
        // While either reference is missing the step keeps waiting, unlike the hand and correction
        // routines, which end.
        if (intro && stand) {
            const Engine::Vector3 toStand = stand->Position() - intro->GetTransform().Position();
            // Compares squares to spare a root: 1.3 is a distance of about 1.14. Height counts
            // too, so 1 unit across and 0.5 up gives 1.25 and ends the walk.
            if (toStand.SqrMagnitude() < StandSqrDistance) co_return;
            if (auto* controller = HumanoidController.Get(); controller && _lookTarget)
                controller->_targetManager->LookAt(_lookTarget->Position(), Engine::Time::Delta() * 0.5f);
            // Height is dropped so that the character turns without tilting. A stand straight
            // above, such as (0, 2, 0), leaves a zero vector with no direction to face, and the
            // rotation is then left alone.
            const Engine::Vector3 flat(toStand.x, 0.0f, toStand.z);
            if (flat.SqrMagnitude() > 0.0f)
                intro->GetTransform().SetRotation(Engine::Quaternion::LookRotation(flat.Normalized()));
        }
        co_await Engine::NextFrame{};
    }
}

Engine::Routine NewGameCutscene::PutHandOnChest() {
    for (;;) {
        auto* controller = HumanoidController.Get();
        auto* hands = controller ? controller->aimIk.Get() : nullptr;
        if (!hands) co_return;
        if (hands->Weight() >= 1.0f) {
            hands->SetWeight(1.0f);
            co_return;
        }
        hands->SetWeight(Engine::Mathf::Lerp(hands->Weight(), 1.2f, Engine::Mathf::Clamp01(Engine::Time::Delta())));
        co_await Engine::NextFrame{};
    }
}

Engine::Routine NewGameCutscene::OpenTutorial() {
    Engine::Debug::Log("[Cutscene] OpenTutorial", this);
    if (auto* hints = IIntroHints::Current()) hints->ReportTutorialPhase(3);
    // The chest becomes usable once the hint engine shows the phase-3 hint, which listens for the use.
    co_await Engine::WaitUntil{[] {
        auto* hints = IIntroHints::Current();
        return hints && hints->IsTutorialPhaseShowed(3);
    }};
    SetChestActive(true);
    // The hint engine is looked up on each check, so one that registers again during the wait is
    // picked up.
    co_await Engine::WaitUntil{[] {
        auto* hints = IIntroHints::Current();
        return hints && hints->IsUseClicked();
    }};
    // Holds until nothing is selected as closest, so the hand stays on the chest while it can
    // still be picked. A missing interaction controller passes at once, whereas a missing hint
    // engine keeps the two waits above closed.
    co_await Engine::WaitUntil{[] {
        auto* interaction = Game::Interaction::InteractionController::Instance();
        return !interaction || !interaction->SelectionController().Closest();
    }};
    Engine::Debug::Log("[Cutscene] OpenTutorial Finshed", this);
}

Engine::Routine NewGameCutscene::RemoveHandOnChest() {
    Engine::Debug::Log("RemoveHandOnChest", this);
    for (;;) {
        auto* controller = HumanoidController.Get();
        auto* hands = controller ? controller->aimIk.Get() : nullptr;
        if (!hands) co_return;
        if (hands->Weight() <= 0.0f) {
            hands->SetWeight(0.0f);
            co_return;
        }
        const float factor = Engine::Mathf::Clamp01(Engine::Time::Delta());
        // Mirrors `PutHandOnChest`: aiming at -0.2 makes the weight cross 0 in finite time, again
        // about 1.8 seconds from 1.
        hands->SetWeight(Engine::Mathf::Lerp(hands->Weight(), -0.2f, factor));
        auto& rotation = controller->_targetManager->_targetRotation;
        // This eases towards 0 itself, so a remainder is left: when the hand has gone from 1 to 0,
        // about a sixth of the angle remains, 30 becoming roughly 5. `Complete` passes that
        // remainder on to the real player.
        rotation.x = Engine::Mathf::Lerp(rotation.x, 0.0f, factor);
        // Tying the layer to the hand's weight fades the arm pose and the reach together.
        SetLayerWeight(hands->Weight());
        co_await Engine::NextFrame{};
    }
}

// Draws the character to a point 1 unit short of the stand, on the side it came from. At 1.1 away
// the goal is 0.1 ahead, and a frame of 0.1 seconds covers 0.3 of that, leaving 1.07. The steps
// shrink as the goal nears, so the main routine should not wait for this one.
Engine::Routine NewGameCutscene::PositionCorrection() {
    for (;;) {
        auto* controller = HumanoidController.Get();
        auto* intro = character.Get();
        auto* stand = _chestPlayerPos.Get();
        if (!controller || !intro || !stand) co_return;
        const Engine::Vector3 position = intro->GetTransform().Position();
        const Engine::Vector3 toStand = stand->Position() - position;
        const float distance = toStand.Magnitude();
        if (distance <= 1.0f) co_return;
        const Engine::Vector3 direction = distance < 0.00001f ? Engine::Vector3() : toStand / distance;
        const Engine::Vector3 goal = stand->Position() - direction;
        intro->GetTransform().SetPosition(
            Engine::Vector3::Lerp(position, goal, Engine::Mathf::Clamp01(Engine::Time::Delta() * 3.0f)));
        co_await Engine::NextFrame{};
    }
}

Engine::Routine NewGameCutscene::LookAtChest() {
    Engine::Debug::Log("[Cutscene] -> LookAtChest", this);
    for (;;) {
        auto* controller = HumanoidController.Get();
        if (!controller || !_lookTarget) co_return;
        // Turns with six times the step used during the walk (3 against 0.5), so the view settles
        // on the chest soon after arrival.
        const float left = controller->_targetManager->LookAt(_lookTarget->Position(), Engine::Time::Delta() * 3.0f);
        if (left <= 1.0f) co_return;
        co_await Engine::NextFrame{};
    }
}

// Puts the character in its starting pose and switches off the automatic look and turn behaviour
// that would disturb it. A switch changed here needs its counterpart in `RevertCharacter`.
void NewGameCutscene::PresetCharacter() {
    if (auto* intro = character.Get(); intro && characterRoot)
        intro->GetTransform().SetPosition(characterRoot->Position());
    SetLayerWeight(0.0f);
    auto* controller = HumanoidController.Get();
    if (!controller) return;
    controller->Moving().SetForceState(MoveState::Dead);
    if (auto* hands = controller->aimIk.Get()) {
        hands->UseWeight = true;
        // `PutHandOnChest` climbs from this value; starting at 1 would end that step at once.
        hands->SetWeight(0.0f);
    }
    controller->DoLookIk = false;
    controller->Moving().EnableAdditiveRotate = false;
    if (auto* clamper = controller->_targetManager->_clamper.Get()) {
        clamper->ClampY = true;
        clamper->min.y = -30.0f;
        clamper->max.y = 30.0f;
    }
    if (auto* aim = controller->_bodyAim.Get()) {
        auto& solver = aim->GetSolver();
        const std::size_t count = solver.Bones().size();
        // The last two bones keep their weight: with five bones, 0 to 2 are zeroed and 3 and 4
        // still aim. Writing `i + 2 < count` rather than `i < count - 2` matters because the count
        // is unsigned and would wrap with fewer than two bones.
        for (std::size_t i = 0; i + 2 < count; ++i) solver.SetBoneWeight(i, 0.0f);
    }
}

void NewGameCutscene::PresetScene() {
    if (auto* clock = Systems::Weather::DayProgressManager::Instance()) clock->DayCycle.SetPercents(0.3f);
}

void NewGameCutscene::RevertCharacter() {
    SetLayerWeight(1.0f);
    auto* controller = HumanoidController.Get();
    if (!controller) return;
    controller->Moving().SetForceState(MoveState::None);
    if (auto* hands = controller->aimIk.Get()) {
        hands->UseWeight = true;
        hands->SetWeight(0.0f);
    }
    controller->DoLookIk = true;
    controller->Moving().EnableAdditiveRotate = true;
    if (auto* clamper = controller->_targetManager->_clamper.Get()) clamper->ClampY = false;
}

// Undoes the hiding done at the start and before the hand step, touch pad included. The
// interaction prompt, held back during the intro, is shown from here on.
void NewGameCutscene::SetDefaultCanvas() {
    auto* canvas = GameCanvas();
    if (!canvas) return;
    SetObjectActive(canvas->Hud, true);
    if (auto* hud = canvas->GetControllerRecursive<Game::UI::HudMenuUIController>()) hud->SetActive(true);
    if (auto* controls = canvas->UserControlls.Get()) {
        controls->Owner()->SetActive(true);
        SetObjectActive(controls->Joystick, true);
        SetObjectActive(controls->TouchPad, true);
        ShowAttackControls(controls, true);
    }
}

// Without the analytics service the step is dropped and the intro goes on. Steps 1 to 3 come from
// the main routine; 4 comes from the end of `Complete`, so it marks a finished hand-over.
void NewGameCutscene::PushTutorial(const std::string& step) {
    if (auto analytics = AnalyticsService()) analytics->Behaviour().PushEvent("Game", "Tutorial", step);
}

void NewGameCutscene::SetLayerWeight(float weight) {
    // Index 1 is the second layer, so an animator with just its base layer is left alone.
    if (auto* animator = Animator.Get(); animator && animator->LayerCount() > 1) animator->SetLayerWeight(1, weight);
}

void NewGameCutscene::SetChestActive(bool state) {
    if (auto* chest = _fakeChestWithLoot.Get()) chest->SetIsActive(state);
}

void NewGameCutscene::Complete() {
    auto* spawn = Game::PlayerSpawn::PlayerSpawnController::Instance();
    auto* model = spawn ? spawn->Model() : nullptr;
    // Tested before anything is written: a failed hand-over must not mark the intro as done or
    // move the respawn point.
    if (!model) {
        Engine::Debug::LogError("[NewGameCutscene] No player spawn controller: the intro cannot hand over", this);
        return;
    }
    SetIsDone(true);
    // Read before the character is destroyed, since the angles live in its controller's target
    // manager.
    Engine::Vector2 look;
    if (auto* controller = HumanoidController.Get())
        look = {controller->_targetManager->_targetRotation.x, controller->_targetManager->_targetRotation.y};
    if (Engine::SceneObject* intro = character.Get()) {
        // Where the intro ends is where a free respawn puts the player.
        const Engine::Vector3 end = intro->GetTransform().Position();
        if (auto* death = Game::GameOver::PlayerDeathManager::Instance()) {
            death->_spawnLocation = end;
            Game::GameOver::PlayerDeathManager::SetSavedSpawnLocation(end);
        }
        const Engine::Vector3 euler = intro->GetTransform().EulerAngles();
        // The record has to be filled before `SpawnPlayer()` below, so that the end position and
        // rotation are in place when the player is spawned.
        model->Data()->PlayerPosition = end;
        model->Data()->PlayerRotation = {Turn(euler.x), Turn(euler.y), Turn(euler.z)};
        Engine::Runtime::Current().Destroy(intro);
    }
    // The intro's player must stop being the current instance before the real one is spawned, or
    // lookups could still find the old one.
    Game::Player::PlayerObject::ClearInstance();
    spawn->SpawnPlayer();
    if (Game::Player::PlayerObject* player = spawn->Player()) {
        // The angles are set on the new controller after spawning, because it does not exist
        // earlier. Roll is set to 0, so just pitch and yaw carry over.
        if (auto* controller = player->HumanoidController.Get())
            controller->_targetManager->_targetRotation = Engine::Vector3(look.x, look.y, 0.0f);
        if (auto* metrics = player->Metrics.Get()) metrics->SetDefaultStats();
    }
    SetFakeCanvasState(false);
    if (auto* hints = IIntroHints::Current()) hints->CompleteIntro();
    PushTutorial("4");
}

}  // namespace Game::Cutscene::Cutscene::Custom
