#include "Game/Character/Player/PlayerObject.h"

#include "Game/Character/Input/GameInputProcessor.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "engine/core/Runtime.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Player {

ENGINE_TYPE(PlayerObject, "Game.Player.PlayerObject").Base<Game::Environment::BalanceEntity>();

Engine::Event<>& PlayerObject::OnPlayerStart() {
    static Engine::Event<> event;
    return event;
}

Engine::Ref<PlayerObject>& PlayerObject::Stored() {
    static Engine::Ref<PlayerObject> stored;
    return stored;
}

PlayerObject* PlayerObject::Instance() {
    if (!Stored() && Engine::Runtime::HasCurrent())
        Stored() = Engine::Runtime::Current().FindObjectOfType<PlayerObject>();
    return Stored().Get();
}

bool PlayerObject::HasInstance() { return static_cast<bool>(Stored()); }

void PlayerObject::PlayerStart() { OnPlayerStart().Raise(); }

bool PlayerObject::Is(const Engine::SceneObject* object) { return object && object->GetComponent<PlayerObject>(); }

Engine::Transform* PlayerObject::AttackTransform() {
    if (auto* input = Input.Get())
        if (auto* attack = input->_attackController.Get()) return &attack->GetTransform();
    return Attack ? &Attack->GetTransform() : &GetTransform();
}

void PlayerObject::OnCreate() {
    BalanceEntity::OnCreate();
    Stored() = this;
}

void PlayerObject::Initialize() {
    GameEntity::Initialize();
    Attack = FirstOrCreate<HumanoidAttack>();
}

void PlayerObject::OnStart() { PlayerStart(); }

}  // namespace Game::Player
