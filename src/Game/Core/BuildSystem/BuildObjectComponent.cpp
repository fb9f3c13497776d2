/*
 * Carries a construction part through identity, placement and the hiding of its joining pieces.
 * Every path that sets an id takes the id component from the entity, registers it and only then
 * adds it to the entity's modules. `Find` and `InitColliders` fill two lists and switch their
 * entries off; `Place` later switches those same lists on, so a behaviour or collider missing from
 * them is not woken by placing. Work that needs the entity stops early when the part has none.
 */
#include "Game/Core/BuildSystem/BuildObjectComponent.h"

#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/BuildSystem/BuildRootObject.h"
#include "Game/Core/BuildSystem/MatrixManager.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Core/Interaction/CompositeInteractionModule.h"
#include "Game/Core/Interaction/InteractableModule.h"
#include "Game/Modules/GameInteractables/ChestModule.h"
#include "CommonCode/Patterns/Base.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::BuildSystem {

using Game::Core::Development::Components::GameIdComponent;
using Game::Core::Development::Systems::GameIdentifierSystem;

namespace {
GameIdentifierSystem* IdentitySystem() {
    auto* runner = Patterns::ECS::SystemsManager::Instance();
    return runner ? runner->GetSystem<GameIdentifierSystem>() : nullptr;
}

// Registers the id component unless it is registered already under its own id.
void Register(GameIdComponent* id, Patterns::ECS::GameEntity& entity) {
    auto* ids = IdentitySystem();
    if (!ids) {
        Engine::Debug::LogError("[BuildObjectComponent] No identity system: " + entity.Owner()->Name() + " keeps id " +
                                    std::to_string(id->HandlerId()),
                                &entity);
        return;
    }
    // Id 0 counts as not assigned yet and goes to the system in any case. A nonzero id is skipped
    // only when the system maps it to this very component: if another component holds 7 and this
    // one carries 7 too, the call goes on so that the system can settle the clash.
    if (id->HandlerId() != 0 && ids->Registered(id->HandlerId()) == id) return;
    ids->InitializeComponent(id);
}
}  // namespace

BuildRootObject* BuildObjectComponent::GetParent() const { return Parent.Get(); }
void BuildObjectComponent::SetParent(BuildRootObject* root) { Parent = root; }

Engine::BoxCollider* BuildObjectComponent::BuildCollider() {
    if (_buildCollider) return _buildCollider.Get();
    Engine::BoxCollider* found = Owner()->GetComponent<Engine::BoxCollider>();
    if (!found) found = Owner()->GetComponentInChildren<Engine::BoxCollider>(true);
    if (!found) {
        Engine::Debug::LogError("[BuildObject] get_BuildCollider : BoxCollider Not Found " + Owner()->Name(), this);
        return nullptr;
    }
    // Stored only on success, so a part without a box collider searches and logs again on each
    // call.
    _buildCollider = found;
    return found;
}

Game::CombatSystem::DamageReceiver* BuildObjectComponent::DamageReceiver() {
    auto* entity = Entity();
    return entity ? entity->Get<Game::CombatSystem::DamageReceiver>() : nullptr;
}

Game::Core::Development::Components::IGameIdentifier* BuildObjectComponent::GameId() {
    auto* entity = Entity();
    return entity ? entity->Get<GameIdComponent>() : nullptr;
}

GameIdComponent* BuildObjectComponent::TakeGameId() {
    auto* entity = Entity();
    if (!entity) {
        Engine::Debug::LogError("[BuildObjectComponent] No entity on " + Owner()->Name(), this);
        return nullptr;
    }
    return entity->Create<GameIdComponent>();
}

GameIdComponent* BuildObjectComponent::CreateGameId() {
    GameIdComponent* id = TakeGameId();
    if (!id) return nullptr;
    // Registering can change the id after a clash, so it runs first; the component then joins the
    // modules with its final id.
    Register(id, *Entity());
    Entity()->AddModule(id);
    return id;
}

void BuildObjectComponent::SetGameId(std::int32_t instanceId) {
    auto* entity = Entity();
    if (!entity) {
        Engine::Debug::LogError("[BuildObjectComponent] No entity on " + Owner()->Name(), this);
        return;
    }
    // The report has to come before the takeover, which overwrites the old number. It doesn't stop
    // the call: with 5 present and 9 restored it logs 5 -> 9 and the part goes on to ask for 9.
    if (auto* old = entity->Get<GameIdComponent>()) {
        Engine::Debug::LogError(
            "Game Id Was Already Set: " + std::to_string(old->HandlerId()) + " -> " + std::to_string(instanceId) + " ",
            entity);
    }
    TakeOverGameId(instanceId);
}

GameIdComponent* BuildObjectComponent::TakeOverGameId(std::int32_t instanceId) {
    GameIdComponent* id = TakeGameId();
    if (!id) return nullptr;
    // The old id is released while the component still carries it, and only then is the new number
    // written. With equal ids both steps are skipped, and `Register` either finds the entry in
    // place or adds it.
    if (id->HandlerId() != instanceId) {
        // The old id is no longer held by this part.
        if (auto* ids = IdentitySystem()) ids->Release(id);
        id->SetHandlerId(instanceId);
    }
    Register(id, *Entity());
    Entity()->AddModule(id);
    return id;
}

void BuildObjectComponent::Place(bool /*saveByOwnId*/, bool navMesh) {
    // These steps need no entity and therefore run before the entity check; a part without one
    // still becomes solid and active but gets no health, dead marker or storage handling.
    SetActiveBehaviours(true);
    ActivateColliders();
    if (navMesh) AddNavMesh();
    auto* entity = Entity();
    if (!entity) return;
    if (auto* receiver = DamageReceiver()) {
        auto& health = receiver->Health();
        health.SetValue(health.MaxValue());
    }
    entity->Destroy<Game::Core::Development::Systems::BattleSystem::DeadComponent>();
    if (auto* chest = entity->Get<Game::Interaction::GameInteractables::ChestModule>())
        chest->SetStorage(chest->CreateStorage());
}

void BuildObjectComponent::SetActiveBehaviours(bool state) {
    for (auto& behaviour : _activateBehaviours)
        if (behaviour) behaviour->SetEnabled(state);
}

void BuildObjectComponent::ActivateColliders() {
    for (auto& collider : _colliders)
        if (collider) collider->SetEnabled(true);
}

void BuildObjectComponent::AddNavMesh() {
    using Kind = Game::BuildSystem::BuildType;
    if (BuildType != Kind::Foundation && BuildType != Kind::Floor && BuildType != Kind::Stairs) return;
    // Placing the same part again must not stack a second navigation piece on it while the first
    // one is live.
    if (_dynamicNavMesh) return;
    Engine::Transform& t = Owner()->GetTransform();
    _dynamicNavMesh = Patterns::Pool::SmartPool::Instance()->Spawn(
        "DynamicNavMesh/" + BuildTypeName(BuildType), t.Position(), t.Rotation(), &t, Engine::Vector3::One());
}

void BuildObjectComponent::SetActiveCombines(const Engine::Vector3& worldSpaceCombines, bool /*state*/) {
    // With the default quaternion the half turn negates x and z: an offset of (2, 0, 0) becomes
    // (-2, 0, 0). On an unrotated, unscaled part, the piece stored with (-1, 0, 0) doubles to the
    // same vector and is the one hidden.
    const Engine::Vector3 v = quaternion180Y * worldSpaceCombines;
    if (v.SqrMagnitude() < 1e-10f) {
        Engine::Debug::LogWarning("[BuildObject] Found My Self", this);
        return;
    }
    const Engine::Vector3 b = Patterns::Base::Round(v, 0.1f);
    const Engine::Transform& t = Owner()->GetTransform();
    for (auto& pair : combineDeactivate) {
        // Both sides are rounded to 0.1 so that small errors from rotation don't spoil a match;
        // the tiny tolerance below then absorbs what float rounding leaves.
        const Engine::Vector3 a = Patterns::Base::Round(t.TransformVector(pair.second * 2.0f), 0.1f);
        if ((a - b).SqrMagnitude() >= 1e-10f) continue;
        if (pair.first) pair.first->SetActive(false);  // whatever `state` says
        // The first matching offset ends the search even when its object is gone, so a second pair
        // with the same offset is not reached.
        return;
    }
}

void BuildObjectComponent::Find() {
    _activateBehaviours.clear();
    // Composites take precedence: single interactables are listed only when the object has no
    // composite.
    auto composites = Owner()->GetComponents<Game::Interaction::CompositeInteractionModule>();
    if (!composites.empty()) {
        for (auto* m : composites) _activateBehaviours.emplace_back(m);
    } else {
        for (auto* m : Owner()->GetComponents<Game::Interaction::InteractableModule>())
            _activateBehaviours.emplace_back(m);
    }
    SetActiveBehaviours(false);
}

void BuildObjectComponent::InitColliders() {
    _colliders.clear();
    // Inactive children are included, so colliders on hidden pieces are also listed and stay
    // disabled until `ActivateColliders`.
    for (auto* c : Owner()->GetComponentsInChildren<Engine::Collider>(true)) {
        _colliders.emplace_back(c);
        c->SetEnabled(false);
    }
}

void BuildObjectComponent::DebugMatrixPosition() {
    Engine::Vector3Int cell;
    // Without a manager or a matching matrix the cell keeps its default value, so the logged cell
    // alone doesn't prove that the part is in a grid.
    if (auto* manager = MatrixManager::Instance())
        if (auto matrix = manager->FindMatrixById(_matrixId)) cell = matrix->FindIndex(this);
    Engine::Debug::Log(std::to_string(_matrixId) + " " + CellText(cell), this);
}

}  // namespace Game::BuildSystem
