/*
 * Tracks whether the player stands on the hull and turns pushes into motion. Each physics step
 * damps the speed, applies turn and thrust while it is above the stop threshold, then tests the
 * player against the hull bounds. Boarding is announced through a static event, so the other
 * enabled boats let go of a transform before this one takes it. Init changes only the speed and
 * target heading, which the physics step and Move later use. Passengers and their former parents
 * sit in two parallel lists that must change together.
 */
#include "Game/Modules/GameInteractables/BoatComponent.h"

#include <algorithm>
#include <cmath>

#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/BuildSystem/BuildSaveModule.h"
#include "Game/Core/ECS/Components/DestroyComponent.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction::GameInteractables {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

Engine::Event<BoatComponent*, Transform*>& BoatComponent::OnEnter() {
    static Engine::Event<BoatComponent*, Transform*> event;
    return event;
}

Engine::Event<BoatComponent*, bool>& BoatComponent::OnSetActive() {
    static Engine::Event<BoatComponent*, bool> event;
    return event;
}

Engine::Rigidbody* BoatComponent::BoatRigidbody() {
    if (!_rigidbody) _rigidbody = GetComponent<Engine::Rigidbody>();
    return _rigidbody.Get();
}

bool BoatComponent::IsActive() const {
    // A reference whose transform was destroyed counts as nobody, so the result can turn true
    // without a Remove call.
    return std::none_of(_nearTransforms.begin(), _nearTransforms.end(),
                        [](const Engine::Ref<Transform>& t) { return static_cast<bool>(t); });
}

bool BoatComponent::IsAboard(const Transform* target) const {
    if (!target) return false;
    return std::any_of(_nearTransforms.begin(), _nearTransforms.end(),
                       [target](const Engine::Ref<Transform>& t) { return t.Get() == target; });
}

void BoatComponent::OnStart() {
    if (auto* option = FirstOrCreate<BoatInteraction>()) option->Initialize(this);
    if (auto* agent = _agent.Get()) agent->SetAvoidancePriority(100);
}

void BoatComponent::OnEnable() {
    DetectColliders();
    // DetectColliders has already set the agent from the boarding state, so this must come after
    // it: an empty boat still gets its agent enabled when a navigation point is in reach.
    if (auto* agent = _agent.Get()) {
        Engine::NavMeshHit hit;
        if (Engine::NavMesh::SamplePosition(GetTransform().Position(), hit, SampleDistance, BoatingMask)) {
            agent->SetEnabled(true);
            agent->Warp(hit.position);
        }
    }
    saveToken_ = Patterns::SaveSystems::SaveController::OnSave().Add(this, &BoatComponent::Save);
    enterToken_ = OnEnter().Add(this, &BoatComponent::ProcessEnter);
    componentToken_ = Patterns::ECS::GameEntity::OnComponentAdded().Add(this, &BoatComponent::ProcessComponent);
}

void BoatComponent::OnDisable() {
    Patterns::SaveSystems::SaveController::OnSave().Remove(saveToken_);
    OnEnter().Remove(enterToken_);
    Patterns::ECS::GameEntity::OnComponentAdded().Remove(componentToken_);
}

void BoatComponent::Save(int) {
    if (auto* entity = Entity()) Game::BuildSystem::BuildSaveModule::AddEntity(entity);
}

void BoatComponent::ProcessComponent(Patterns::ECS::AbstractComponent* component) {
    auto* marker = dynamic_cast<Game::Core::Development::Components::DestroyComponent*>(component);
    if (!marker || !Entity() || marker->Entity() != Entity()) return;
    // The marker is stored before the player check because CheckPlayerTransform reads it and then
    // releases the player even inside the bounds.
    _destroyComponent = marker;
    if (Game::Player::PlayerObject::Instance())
        if (Transform* body = Game::Player::PlayerObject::Body()) CheckPlayerTransform(body);
}

void BoatComponent::UpdateBounds() {
    const Engine::BoxCollider* hull = _boxCollider.Get();
    NearBounds = hull ? hull->GetBounds() : Engine::Bounds(GetTransform().Position(), Vector3());
    if (hull && NearBounds.extents.SqrMagnitude() < 1e-10f) {
        // Empty bounds (a collider switched off) stand at the world origin: the volume keeps to the
        // hull instead, so a boat never takes aboard whoever stands at the origin.
        NearBounds.extents = hull->Size();
        NearBounds.center = hull->GetTransform().TransformPoint(hull->Center());
    }
    NearBounds.center += Vector3::Up() * BoundsRaise;
}

void BoatComponent::DetectColliders() {
    UpdateBounds();
    if (Game::Player::PlayerObject::Instance())
        if (Transform* body = Game::Player::PlayerObject::Body()) CheckPlayerTransform(body);
    // Read after the player check, so the event and the agent get the result of this pass.
    // IsActive is true for an empty boat, hence the negation.
    const bool aboard = !IsActive();
    OnSetActive().Raise(this, aboard);
    SetActiveAgent(aboard);
}

void BoatComponent::CheckPlayerTransform(Transform* target) {
    if (!target) return;
    if (!NearBounds.Contains(target->Position()) || _destroyComponent) {
        Remove(target);
        return;
    }
    // Raised before Add so that another boat holding the target restores its former parent first.
    // In reverse order Add would remember the other hull as the parent. The event repeats on each
    // check while the target stays inside.
    OnEnter().Raise(this, target);
    Add(target);
}

void BoatComponent::Add(Transform* target) {
    // Skipping a target already aboard protects its remembered parent: a second pass would store
    // this hull as the parent to restore.
    if (!target || IsAboard(target)) return;
    _nearTransforms.emplace_back(target);
    _nearTransformsParents.emplace_back(target->Parent());
    target->SetParent(&GetTransform());
}

void BoatComponent::Remove(Transform* target) {
    for (std::size_t i = 0; i < _nearTransforms.size(); ++i) {
        // The null test keeps a null target from matching an expired entry, whose Get() is null
        // too.
        if (_nearTransforms[i].Get() != target || !target) continue;
        target->SetParent(_nearTransformsParents[i].Get());
        _nearTransforms.erase(_nearTransforms.begin() + static_cast<std::ptrdiff_t>(i));
        _nearTransformsParents.erase(_nearTransformsParents.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void BoatComponent::ProcessEnter(BoatComponent* source, Transform* target) {
    if (source != this) Remove(target);
}

void BoatComponent::SetActiveAgent(bool state) {
    Engine::NavMeshAgent* agent = _agent.Get();
    if (!agent) return;
    if (!state && agent->IsActiveAndEnabled() && agent->IsOnNavMesh()) agent->ResetPath();
    agent->SetEnabled(state);
}

float BoatComponent::DetectDirection(const Transform* mover) const {
    const Vector3 a = mover->Forward();
    const Vector3 b = GetTransform().Forward();
    // The difference equals four times the dot product, so its sign tells whether the mover faces
    // along the hull. For unit vectors, 60 degrees apart gives 3 - 1 = 2 and returns 1, opposite
    // gives 0 - 4 = -4 and returns -1. A right angle counts as forward.
    return ((a + b).SqrMagnitude() - (a - b).SqrMagnitude()) >= 0.0f ? 1.0f : -1.0f;
}

void BoatComponent::Init(Vector3) {
    auto* player = Game::Player::PlayerObject::Instance();
    auto* controller = player ? player->HumanoidController.Get() : nullptr;
    if (!controller) return;
    Transform* mover = &controller->GetTransform();
    if (!IsAboard(mover)) return;
    _currentSpeed += PushPower * DetectDirection(mover);
    Transform* lookRoot = controller->_targetManager->_targetRoot.Get();
    Quaternion heading = lookRoot ? lookRoot->Rotation() : mover->Rotation();
    // A negative speed drives the hull backwards, so the heading is turned by 180 degrees and the
    // stern leads towards the look direction. From rest, a push of 5 against the hull gives -5 and
    // takes this branch.
    if (_currentSpeed <= 0.0f) heading = heading * BackQuaternion();
    float yaw = std::fmod(heading.EulerAngles().y, 360.0f);
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here.
    if (yaw < 0.0f) yaw += 360.0f;
    _targetRotation = Quaternion::Euler(0.0f, yaw, 0.0f);
}

void BoatComponent::TurnHull(float step) {
    // The turn fades with speed: at step 0.02 and speed 5 the hull covers 0.02 * 5 * 0.3 = 0.03 of
    // the remaining rotation, and at rest it does not turn.
    const float t = step * std::fabs(_currentSpeed) * ROTATION_FACTOR;
    if (Engine::Rigidbody* body = BoatRigidbody())
        body->SetRotation(Quaternion::Slerp(body->Rotation(), _targetRotation, t));
    else
        GetTransform().SetRotation(Quaternion::Slerp(GetTransform().Rotation(), _targetRotation, t));
}

void BoatComponent::OnPhysicsStep() {
    const float step = Engine::Time::Delta();
    Engine::Rigidbody* body = BoatRigidbody();
    // Recorded before this step's force, so that Move can shift the mover by the distance the hull
    // has travelled since.
    _lastFramePosition = body ? body->Position() : GetTransform().Position();
    // A step of 0.02 takes speed 5 to 4.9. The clamp makes a step longer than one second end at
    // zero instead of overshooting into the opposite direction.
    _currentSpeed += (0.0f - _currentSpeed) * Engine::Mathf::Clamp01(step);
    if (std::fabs(_currentSpeed) > StopSpeed) {
        SetActiveAgent(false);
        TurnHull(step);
        const Vector3 change = GetTransform().Forward() * (step * _currentSpeed * BrakingFactor);
        if (body) body->AddForce(change, Engine::ForceMode::VelocityChange);
    }
    DetectColliders();
}

void BoatComponent::NavMeshMovePosition(const Vector3& position) {
    if (Engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetEnabled(true);
        agent->SetIsStopped(false);
    }
    GetTransform().SetPosition(position);
}

void BoatComponent::NavMeshMove(const Vector3& velocity) {
    if (Engine::NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(true);
    if (Engine::Rigidbody* body = BoatRigidbody())
        body->AddForce(velocity * Engine::Time::Delta(), Engine::ForceMode::VelocityChange);
}

void BoatComponent::Move(Transform* mover) {
    if (!mover) return;
    mover->SetParent(&GetTransform());
    const float step = Engine::Time::Delta();
    TurnHull(step);
    Engine::Rigidbody* body = BoatRigidbody();
    const Vector3 position = body ? body->Position() : GetTransform().Position();
    if (Game::Player::PlayerObject::Instance() && !IsActive())
        mover->SetPosition(mover->Position() + (position - _lastFramePosition));
    // At step 0.02, speed 4.9 and factor 1 the hull goes 0.098 forward.
    const Vector3 next = position + GetTransform().Forward() * (step * _currentSpeed * BrakingFactor);
    if (body)
        body->MovePosition(next);
    else
        GetTransform().SetPosition(next);
}

ENGINE_TYPE(BoatComponent, "Game.Interaction.GameInteractables.BoatComponent")
    .Base<Patterns::Modularity::SerializableMonoModule>()
    .Field("PushPower", &BoatComponent::PushPower)
    .Field("BrakingFactor", &BoatComponent::BrakingFactor)
    .Field("AngularFactor", &BoatComponent::AngularFactor);

}  // namespace Game::Interaction::GameInteractables
