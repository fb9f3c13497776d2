#pragma once
// A boat: the module of a placed boat entity. It carries what stands on its deck, moves its hull by
// taps, drives its navigation agent for path travel and saves itself with the constructions.
//
// - Boarding: every physics step (and when enabled) `DetectColliders()` takes the hull box's world
//   bounds (the box size as extents while the bounds are empty, a disabled collider), raised 0.3 up,
//   as `NearBounds`; the player's body (its damage receiver's transform) inside it and no destroy
//   marker on the entity boards: `OnEnter(this, body)` first (every other boat puts it off, restoring
//   its parent), then it is parented to the hull, its previous parent remembered. Outside, it is put
//   off (the remembered parent restored; a parent destroyed meanwhile gives none). Then
//   `OnSetActive(this, aboard)` and the agent follows `aboard`. So one transform is aboard at most one
//   boat: the one that reported last.
// - A `DestroyComponent` added to the boat's own entity is kept and puts the player off at once.
// - `Init(point)`: one push, only while the player's character controller's transform is aboard:
//   speed += PushPower × DetectDirection (±1); the heading is the look root's yaw (turned half way when
//   the new speed is not positive), normalized to 0..360.
// - Physics step: speed × (1 − step); above 0.03 in magnitude the agent goes off, the hull turns
//   towards the heading by step × |speed| × 0.3 and gets the velocity change forward × step × speed ×
//   BrakingFactor; then `DetectColliders()`.
// - `Save(slot)`: the entity's construction row (`BuildSaveModule::AddEntity`); without an entity
//   nothing. Durability and speed are not saved.
// - First frame: its first `BoatInteraction` (created when missing) is bound; agent avoidance 100.
//   Enabled: `DetectColliders()`, then a boating-area point (mask 8) within 10 enables and warps the
//   agent; subscribes `Save`, `ProcessEnter`, `ProcessComponent`. Disabled: unsubscribes.
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponentManager.h"
#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"
#include "Game/Modules/GameInteractables/BoatInteraction.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {
class BoxCollider;
class NavMeshAgent;
class Rigidbody;
}  // namespace Engine
namespace Game::Core::Development::Components {
class DestroyComponent;
}
namespace Patterns::ECS {
class AbstractComponent;
}

namespace Game::Interaction::GameInteractables {

class BoatComponent : public Patterns::Modularity::LogicComponentManager<BoatInteraction, Patterns::ECS::GameEntity> {
public:
    using LogicComponentManager::Initialize;

    static constexpr float ROTATION_FACTOR = 0.3f;
    // Navigation area "Boating" (3) as a mask.
    static constexpr int BoatingMask = 8;
    static constexpr float SampleDistance = 10.0f;
    static constexpr float StopSpeed = 0.03f;
    static constexpr float BoundsRaise = 0.3f;
    static Engine::Quaternion BackQuaternion() { return {0.0f, 1.0f, 0.0f, 0.0f}; }

    static Engine::Event<BoatComponent*, Engine::Transform*>& OnEnter();
    static Engine::Event<BoatComponent*, bool>& OnSetActive();

    Patterns::RangedFloat::RangedFloatValue _durability{0.0f, 100.0f, 100.0f};
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Engine::BoxCollider> _boxCollider;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    float PushPower = 5.0f;
    float BrakingFactor = 1.0f;
    float AngularFactor = 0.3f;  // authoring value, without effect
    Engine::Bounds NearBounds;

    float Speed() const { return PushPower; }
    float CurrentSpeed() const { return _currentSpeed; }
    const Engine::Quaternion& TargetRotation() const { return _targetRotation; }
    Engine::Rigidbody* BoatRigidbody();
    // Nobody live is aboard.
    bool IsActive() const;
    bool IsAboard(const Engine::Transform* target) const;

    void Save(int slot);
    void ProcessComponent(Patterns::ECS::AbstractComponent* component);
    void UpdateBounds();
    void DetectColliders();
    void CheckPlayerTransform(Engine::Transform* target);
    void Add(Engine::Transform* target);
    void Remove(Engine::Transform* target);
    void ProcessEnter(BoatComponent* source, Engine::Transform* target);
    void SetActiveAgent(bool state);
    void Init(Engine::Vector3 point);
    void NavMeshMovePosition(const Engine::Vector3& position);
    void NavMeshMove(const Engine::Vector3& velocity);
    void Move(Engine::Transform* mover);
    float DetectDirection(const Engine::Transform* mover) const;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

private:
    void TurnHull(float step);

    Engine::Ref<Game::Core::Development::Components::DestroyComponent> _destroyComponent;
    Engine::Quaternion _targetRotation = Engine::Quaternion::Identity();
    std::vector<Engine::Ref<Engine::Transform>> _nearTransforms;
    std::vector<Engine::Ref<Engine::Transform>> _nearTransformsParents;
    float _currentSpeed = 0.0f;
    Engine::Vector3 _lastFramePosition;
    Engine::EventToken saveToken_, enterToken_, componentToken_;
};

}  // namespace Game::Interaction::GameInteractables
