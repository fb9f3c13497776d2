/*
 * Raises the block while the control is held and keeps it up through the stun of a blocked hit.
 * Enter switches on the receiver's block module and listens to its OnBlock; that handler moves
 * _stunTimer, which IsEnded checks together with the control. Exit undoes both and drops the
 * handler, which captures this and must not outlive the state.
 */
#include "Game/Character/Player/Attack/States/BlockState.h"

#include "Game/Character/Input/InputContextData.h"
#include "Game/Character/Player/Attack/AttackType.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace Game::Character::PlayerAttack {

const int BlockState::IsBlock = Engine::Animator::StringToHash("IsBlock");

bool BlockState::IsActive() {
    Game::Player::HumanoidAttack* module = Entity();
    if (!Game::Character::Input::InputContextData::IsBlock || !module || !module->EquippedWeapon()) return false;
    const AttackType kind = module->EquippedWeapon()->AttackType();
    return kind == AttackType::Melee || kind == AttackType::Spear || kind == AttackType::Pickaxe;
}

bool BlockState::IsStuned() const { return Engine::Time::GameTime() < _stunTimer; }

// Letting go of the control during a stun does not end the block; both conditions have to be over.
bool BlockState::IsEnded() { return !IsActive() && !IsStuned(); }

void BlockState::Enter() {
    Game::Player::HumanoidAttack* module = Entity();
    if (!module) return;
    if (Engine::Animator* animator = module->Animator()) animator->SetBool(IsBlock, true);
    Game::CombatSystem::DamageReceiver* receiver = module->OwnReceiver();
    if (!receiver) return;
    receiver->Block().SetIsActive(true);
    Unsubscribe();
    // The receiver is remembered so that the handler is later removed from the one it was added
    // to, even if the module then reports another.
    stunSource_ = receiver;
    stunToken_ = receiver->Block().OnBlock().Add([this](const Game::DataBase::Classes::AttackData& hit) {
        // A hit at 12.0 with an AttackLock of 0.5 stuns until 12.5. A later hit replaces this end
        // time and does not add to it.
        _stunTimer = Engine::Time::GameTime() + hit.AttackLock;
    });
}

void BlockState::Exit() {
    Game::Player::HumanoidAttack* module = Entity();
    const std::string name = module ? module->Owner()->Name() : std::string();
    // Missing parts are logged and the exit goes on, so the remaining steps, above all
    // Unsubscribe, still run.
    if (!module || !module->Entity())
        Engine::Debug::LogException("Null Entity.Entity " + name, "NullReferenceException");
    Engine::Animator* animator = module ? module->Animator() : nullptr;
    if (!animator) Engine::Debug::LogException("Null Animator " + name, "NullReferenceException");
    if (animator) animator->SetBool(IsBlock, false);
    if (auto* receiver = module ? module->OwnReceiver() : nullptr) receiver->Block().SetIsActive(false);
    Unsubscribe();
}

void BlockState::Unsubscribe() {
    // The block module may have been replaced since; its successor shares the same OnBlock.
    if (auto* receiver = stunSource_.Get()) receiver->Block().OnBlock().Remove(stunToken_);
    stunSource_ = nullptr;
    stunToken_ = {};
}

}  // namespace Game::Character::PlayerAttack
