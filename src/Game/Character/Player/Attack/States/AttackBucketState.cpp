/*
 * Handles the bucket's use as a single cast at the moment the window opens, with no weapon trigger
 * or contacts involved. The closing call is ignored, and the bucket wears only after a water
 * source has handed out its drop.
 */
#include "Game/Character/Player/Attack/States/AttackBucketState.h"

#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Drop/DropModule.h"
#include "engine/log/Debug.h"

namespace Game::Character::PlayerAttack {

bool AttackBucketState::IsActive() {
    Owner* module = Module();
    // The base test comes first because it guarantees a module and a weapon; with the operands
    // swapped, an empty hand would dereference null.
    return AttackCooldownState::IsActive() && module->EquippedWeapon()->AttackType() == AttackType::Bucket;
}

void AttackBucketState::ProcessAttackActive(bool state, int /*i*/) {
    Owner* module = Module();
    if (!state || !module) return;
    Engine::RaycastHit hit;
    auto* drop = module->GetHitted<Game::Drop::DropModule>(module->AttackBalance.get(), module->AimRay(), hit,
                                                           CastRadius, Engine::QueryTriggerInteraction::Collide);
    if (!drop) {
        Engine::Debug::Log("drop not found");
        return;
    }
    using Game::Core::Development::Components::BalanceHandlerComponent;
    Patterns::ECS::GameEntity* entity = drop->Entity();
    auto* handler = entity ? entity->Get<BalanceHandlerComponent>() : nullptr;
    const auto& record = handler ? handler->SourceBalance() : nullptr;
    // A missing entity, handler or record ends up here as a null record and counts as not water.
    // The exact float comparison works because -1 has an exact representation.
    if (!record || record->InteractTime() != WaterInteractTime) return;
    drop->AddOrDrop();
    // Tested after the drop, so the water is handed out even when no wear can be applied.
    if (!Game::Character::EquipSystem::EquipController::Instance()) {
        Engine::Debug::LogException("!EquipController.HasInstance", "Exception");
        return;
    }
    WearWeapon(1);
}

}  // namespace Game::Character::PlayerAttack
