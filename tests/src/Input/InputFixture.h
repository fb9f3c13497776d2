#pragma once
// The player's rig with its input processor on the body, a player object and a damage receiver, and
// the input state back at its defaults around each test (it is static storage for the whole run).
#include "../Character/RigFixture.h"
#include "Game/Character/Input/GameInputProcessor.h"
#include "Game/Character/Input/InputContextData.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "engine/input/InputSystem.h"

namespace InputTests {

using Game::Character::Input::InputContextData;

inline void ResetInputState() {
    InputContextData::IsCrouch = false;
    InputContextData::IsRun = true;
    InputContextData::IsSwim = false;
    InputContextData::IsJumpFrame = false;
    InputContextData::IsJumping = false;
    InputContextData::IsBlock = false;
    InputContextData::CanBlock = false;
    InputContextData::IsAttack = false;
    InputContextData::IsAiming = false;
    InputContextData::SetAutoAttack(false);
    InputContextData::OnAutoAttackChange().Clear();
}

class InputFixture : public CharacterTests::RigFixture {
protected:
    InputFixture() {
        ResetInputState();
        receiver = body->AddComponent<Game::CombatSystem::DamageReceiver>();
        player = body->AddComponent<Game::Player::PlayerObject>();
        processor = body->AddComponent<Game::Character::Input::GameInputProcessor>();
        processor->Reset();
        player->Input = processor;
        Frame();
    }
    ~InputFixture() override { ResetInputState(); }

    Engine::Keyboard& Keys() { return Engine::InputSystem::Current().GetKeyboard(); }
    Engine::Gamepad& Pad() { return Engine::InputSystem::Current().GetGamepad(); }
    // Presses the key between frames (it belongs to the next frame), runs that frame, releases it.
    void Tap(const char* key) {
        Keys().Press(key);
        Frame();
        Keys().Release(key);
    }

    Game::CombatSystem::DamageReceiver* receiver = nullptr;
    Game::Player::PlayerObject* player = nullptr;
    Game::Character::Input::GameInputProcessor* processor = nullptr;
};

}  // namespace InputTests
