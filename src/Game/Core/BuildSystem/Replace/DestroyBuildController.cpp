/*
 * Tracks a destroyable part under the aim and, on request, queues damage on its entity instead of
 * removing the part itself. Picking and destroying share one test, CanDestroy, so a part has to
 * pass it at both moments.
 */
#include "Game/Core/BuildSystem/Replace/DestroyBuildController.h"

#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/BuildSystem/Replace/ReplaceModule.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::BuildSystem::Replace {

using Game::Core::Development::Systems::BattleSystem;

bool DestroyBuildController::CanDestroy(BuildObjectComponent* part) {
    return Engine::Exists(part) && Game::Modules::Pickupable::ReplaceModule::AllEmpty(part->Owner());
}

void DestroyBuildController::ProcessObjectSelected(BuildObjectComponent* part) {
    if (!part) {
        SetSelectedObject(nullptr);
        return;
    }
    if (CanDestroy(part)) SetSelectedObject(part);
}

void DestroyBuildController::ClearSelectionOnBuild(PlacingDataPtr) { SetSelectedObject(nullptr); }

void DestroyBuildController::Destroy() {
    BuildObjectComponent* part = SelectedObject();
    // This covers an empty selection as well: CanDestroy is false for null, so the part can be
    // dereferenced below.
    if (!CanDestroy(part)) return;
    // The part was read into a local first, because the end of a placement clears the selection
    // while this controller is listening.
    if (auto* placement = ConstructController()) placement->Cancel();
    auto* entity = part->Owner()->GetComponent<Patterns::ECS::GameEntity>();
    if (!entity) {
        Engine::Debug::LogError("[DestroyBuildController] " + part->Owner()->Name() + " is no entity: not destroyed",
                                this);
        return;
    }
    Game::DataBase::Classes::AttackData hit;
    hit.DamageScores = hit.Pierce = hit.Slash = hit.Crush = DestroyDamage;
    auto* damage = entity->Create<BattleSystem::DamageComponent>();
    damage->SetData(hit);
    damage->sender = Game::Player::PlayerObject::Instance();
    damage->hitCollider = nullptr;
    // Added once its data and sender are filled in, so the entity receives a complete hit.
    entity->AddModule(damage);
}

}  // namespace Game::BuildSystem::Replace
