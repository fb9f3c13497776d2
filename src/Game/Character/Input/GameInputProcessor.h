#pragma once
// The player's input processor, a component on the player. At creation it builds its own input map
// (GameInputMap) and its four modules, run every frame in this order: movement ("Move", driving
// `_controller` or the controller SetController named), look ("Look", `_controller`), use
// ("Interaction") and attack ("Attack", `_attackController`).
//
// Enabled: every map is enabled; settings applied (SettingsController::OnSettingsApplied) reach
// ApplyInputSettings, the inventory canvas's shown state (PlayerCanvasUIController::
// OnActivateInventory) reaches DisableIK; an existing settings controller's settings apply at once.
// Disabled: the maps are disabled and both listeners removed.
//
// Every frame (OnFrame): "MouseSwitch" pressed toggles the cursor lock; IsBlock = "Block" held; a
// "Crouch" press flips IsCrouch and applies it (ListenCrouchState); an "Aim" press flips IsAiming; a
// "Jump" press sets IsJumpFrame, IsJumping = "Jump" held; then every module. Only button controls
// count: a stick on a button action is not pressed.
//
// ListenCrouchState(state): the player's invisibility (1 or 0), the stealth volume, IsCrouch = state;
// the capsule keeps a crouch flag of its own, so it shrinks (centre and height / 1.5) when crouching
// starts and grows back when it ends, whichever path changed the state, and a state already applied
// leaves it as it is.
//
// A builder sets the two references after the creation hook: Reset() and the first frame fill unset
// references from the same object (the controller, the attack module or the player object's) and
// hand them to modules that have none yet. A copy (template instantiation) copies the two
// references and builds its own map and modules.
#include <memory>
#include <vector>

#include "CodeLinked/Settings/SettingsData.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Input/AttackInputModule.h"
#include "Game/Character/Input/GameInputMap.h"
#include "Game/Character/Input/JoystickInputModule.h"
#include "Game/Character/Input/LookInputModule.h"
#include "Game/Character/Input/UseInputModule.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::Input {

class GameInputProcessor : public Engine::Component {
public:
    GameInputProcessor() = default;
    GameInputProcessor(const GameInputProcessor& other);
    GameInputProcessor& operator=(const GameInputProcessor&) = delete;
    ~GameInputProcessor() override;

    // Editor set-up: unset references are taken from components of the same object.
    void Reset();

    void SetController(Game::Character::Humanoid::IMoveController* moveController);
    void ApplyInputSettings(const CodeLinked::Settings::SettingsData& data);
    void DisableIK(bool state);
    void ListenRunState(bool state);
    void ListenAimState(bool state);
    void ListenCrouchState(bool state);
    // Bindable test hooks: they log "Move" and "Look".
    void Move();
    void Look();

    GameInputMap* InputAsset() const { return _inputAsset.get(); }
    JoystickInputModule* MoveModule() const { return _move.get(); }
    LookInputModule* LookModule() const { return _look.get(); }
    AttackInputModule* AttackModule() const { return _attack.get(); }
    // Whether the capsule is in its crouched size.
    bool CapsuleCrouched() const { return capsuleCrouched_; }

    void OnCreate() override;
    void OnStart() override { Link(); }
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    Engine::Ref<Game::Character::Humanoid::HumanoidController> _controller;  // scene data
    Engine::Ref<Game::Player::HumanoidAttack> _attackController;             // scene data

private:
    void Build();
    void Link();
    void ResizeCapsule(bool crouch);

    std::unique_ptr<GameInputMap> _inputAsset;
    std::unique_ptr<JoystickInputModule> _move;
    std::unique_ptr<LookInputModule> _look;
    std::unique_ptr<UseInputModule> _use;
    std::unique_ptr<AttackInputModule> _attack;
    std::vector<InputModule*> _modules;
    Engine::EventToken settingsToken_;
    Engine::EventToken inventoryToken_;
    bool capsuleCrouched_ = false;
};

ENGINE_TYPE(GameInputProcessor, "Game.Character.Input.GameInputProcessor");

}  // namespace Game::Character::Input
