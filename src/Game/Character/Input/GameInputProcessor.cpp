/*
 * Turns button and stick input into shared player state and per-frame calls on the character.
 * OnCreate builds the map and modules, which OnEnable and OnFrame dereference, so it must run
 * before either. OnFrame writes the flags in InputContextData first and then invokes the modules,
 * which act on them. Link later supplies controllers that were still unset when the modules were
 * built.
 */
#include "Game/Character/Input/GameInputProcessor.h"

#include "CodeLinked/Optimization/PostProcessManager.h"
#include "CodeLinked/Settings/SettingsController.h"
#include "Game/Character/Input/InputContextData.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"
#include "engine/physics/CharacterController.h"

namespace Game::Character::Input {

namespace {

// Crouching divides the capsule's centre and height by this and standing up multiplies by it, so
// one undoes the other.
constexpr float kCrouchScale = 1.5f;

// The action's active control when it is a button, else none.
Engine::InputControlRef ButtonOf(const Engine::InputAction* action) {
    Engine::InputControlRef control = action->ActiveControl();
    return control.isButton ? control : Engine::InputControlRef{};
}

}  // namespace

// The map and modules stay null here: a module holds a raw pointer to an action of its own map, so
// sharing them would tie the copy to its source. OnCreate builds a fresh set.
GameInputProcessor::GameInputProcessor(const GameInputProcessor& other)
    : Component(other), _controller(other._controller), _attackController(other._attackController) {}

GameInputProcessor::~GameInputProcessor() = default;

void GameInputProcessor::Reset() { Link(); }

void GameInputProcessor::Link() {
    if (!_controller) _controller = GetComponent<Game::Character::Humanoid::HumanoidController>();
    if (!_attackController) _attackController = GetComponent<Game::Player::HumanoidAttack>();
    if (!_attackController)
        if (auto* player = GetComponent<Game::Player::PlayerObject>()) _attackController = player->Attack;
    // Build creates the four modules together, so one null test covers them; a Reset before
    // creation stops here with only the references filled.
    if (!_move) return;
    // linkedController() is also empty once its object is destroyed. A living controller named
    // through SetController is kept.
    if (!_move->linkedController()) _move->Initialize(_controller.Get());
    if (!_look->controller) _look->controller = _controller;
    if (!_attack->_attackController) _attack->_attackController = _attackController;
}

void GameInputProcessor::OnCreate() { Build(); }

void GameInputProcessor::Build() {
    // The map comes first because the modules take pointers to its actions. It is also declared
    // before them, so it is destroyed after them.
    _inputAsset = std::make_unique<GameInputMap>();
    auto player = _inputAsset->Player();
    _move = std::make_unique<JoystickInputModule>(_controller.Get(), player.Move());
    _look = std::make_unique<LookInputModule>(_controller, player.Look());
    _use = std::make_unique<UseInputModule>(player.Interaction());
    _attack = std::make_unique<AttackInputModule>(_attackController, player.Attack());
    _modules = {_move.get(), _look.get(), _use.get(), _attack.get()};
}

void GameInputProcessor::OnEnable() {
    _inputAsset->Enable();
    using CodeLinked::Settings::SettingsController;
    settingsToken_ = SettingsController::OnSettingsApplied().Add(
        this, [this](const CodeLinked::Settings::SettingsData& data) { ApplyInputSettings(data); });
    inventoryToken_ =
        Game::UI::PlayerCanvasUIController::OnActivateInventory().Add(this, [this](bool state) { DisableIK(state); });
    // Settings applied before the listener was added raised nothing here, so the current ones are
    // read directly.
    if (SettingsController::HasInstance())
        if (const auto& settings = SettingsController::Instance()->SettingsCurrent()) ApplyInputSettings(*settings);
}

void GameInputProcessor::OnDisable() {
    if (_inputAsset) _inputAsset->Disable();
    CodeLinked::Settings::SettingsController::OnSettingsApplied().Remove(settingsToken_);
    Game::UI::PlayerCanvasUIController::OnActivateInventory().Remove(inventoryToken_);
    settingsToken_ = {};
    inventoryToken_ = {};
}

void GameInputProcessor::OnFrame() {
    auto player = _inputAsset->Player();
    const Engine::InputControlRef aim = ButtonOf(player.Aim());
    const Engine::InputControlRef crouch = ButtonOf(player.Crouch());
    const Engine::InputControlRef jump = ButtonOf(player.Jump());

    const Engine::InputControlRef mouseSwitch = ButtonOf(player.MouseSwitch());
    if (mouseSwitch && mouseSwitch.WasPressedThisFrame())
        Engine::Cursor::SetLockState(Engine::Cursor::LockState() == Engine::CursorLockMode::Locked
                                         ? Engine::CursorLockMode::None
                                         : Engine::CursorLockMode::Locked);

    const Engine::InputControlRef block = ButtonOf(player.Block());
    InputContextData::IsBlock = block && block.IsPressed();

    if (crouch && crouch.WasPressedThisFrame()) {
        InputContextData::IsCrouch = !InputContextData::IsCrouch;
        ListenCrouchState(InputContextData::IsCrouch);
    }
    if (aim && aim.WasPressedThisFrame()) InputContextData::IsAiming = !InputContextData::IsAiming;
    if (jump && jump.WasPressedThisFrame()) InputContextData::IsJumpFrame = true;
    InputContextData::IsJumping = jump && jump.IsPressed();

    // Runs last so that modules see this frame's flags: a jump pressed above reaches Move in the
    // same frame.
    for (InputModule* module : _modules) module->Invoke();
}

void GameInputProcessor::SetController(Game::Character::Humanoid::IMoveController* moveController) {
    // Null hands control back to the player's own controller.
    _move->Initialize(moveController ? moveController : _controller.Get());
}

void GameInputProcessor::ApplyInputSettings(const CodeLinked::Settings::SettingsData& data) {
    _look->SetSensitivityFactor(data.SensitivityFactor);
    if (auto* controller = _controller.Get()) controller->SetThirdPerson(data.IsThirdPerson);
}

void GameInputProcessor::DisableIK(bool state) {
    auto* controller = _controller.Get();
    if (!controller) return;
    // The flag is inverted: a shown inventory (true) turns hand and look IK off, a hidden one
    // turns both on.
    controller->SetActiveHandsIK(!state);
    controller->DoLookIk = !state;
}

void GameInputProcessor::ListenRunState(bool state) { InputContextData::IsRun = state; }

void GameInputProcessor::ListenAimState(bool state) { InputContextData::IsAiming = state; }

void GameInputProcessor::ListenCrouchState(bool state) {
    if (auto* player = InputContextData::PlayerObject())
        if (auto* receiver = player->GetComponent<Game::CombatSystem::DamageReceiver>())
            receiver->Invisibility = state ? 1.0f : 0.0f;
    if (auto* effects = CodeLinked::Optimization::PostProcessManager::Instance()) effects->SetStealthVolume(state);
    InputContextData::IsCrouch = state;
    // Compared with the capsule's own flag because OnFrame has already flipped IsCrouch before
    // calling; a test against IsCrouch would see no change and skip the resize.
    if (state != capsuleCrouched_) ResizeCapsule(state);
}

void GameInputProcessor::ResizeCapsule(bool crouch) {
    auto* controller = _controller.Get();
    Engine::CharacterController* capsule = controller ? controller->Cc.Get() : nullptr;
    if (!capsule) capsule = GetComponent<Engine::CharacterController>();
    if (!capsule) return;
    // Scaling the centre with the height keeps the feet in place: height 1.8 and centre 0.9 become
    // 1.2 and 0.6, with the bottom still at 0. A second crouch in a row would shrink the height to
    // 0.8, hence the caller's check.
    const float factor = crouch ? 1.0f / kCrouchScale : kCrouchScale;
    capsule->SetCenter(capsule->Center() * factor);
    capsule->SetHeight(capsule->Height() * factor);
    // Set only after a real resize; when no capsule is found the flag stays, and the next call
    // tries again.
    capsuleCrouched_ = crouch;
}

void GameInputProcessor::Move() { Engine::Debug::Log("Move"); }

void GameInputProcessor::Look() { Engine::Debug::Log("Look"); }

}  // namespace Game::Character::Input
