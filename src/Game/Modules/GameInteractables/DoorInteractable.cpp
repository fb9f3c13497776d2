/*
 * Swings a door leaf according to which colliders stand in its trigger. Entry and exit events edit
 * the list, and UpdateState then picks the closed pose or one of two open poses. Each choice
 * replaces the running swing with a new routine that starts from the leaf's current angle. The
 * closed pose taken at creation is the base for all of these targets, so it must be captured
 * before any swing.
 */
#include "Game/Modules/GameInteractables/DoorInteractable.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction::GameInteractables {

using Patterns::Portable::GameConditions::TriggerCondition;

ENGINE_TYPE(DoorInteractable, "Game.Interaction.GameInteractables.DoorInteractable")
    .Base<Engine::Component>()
    .Field("root", &DoorInteractable::root)
    .Field("trigger", &DoorInteractable::trigger)
    .Field("rotation", &DoorInteractable::rotation);

void DoorInteractable::OnCreate() {
    if (!trigger) trigger = GetComponentInChildren<TriggerCondition>(true);
    if (!root) root = &GetTransform();
    // Must follow the fallback for root. Whatever pose the leaf has at this moment counts as
    // closed.
    localRotation = root->LocalRotation();
}

void DoorInteractable::OnEnable() {
    auto* volume = trigger.Get();
    if (!volume) {
        Engine::Debug::LogWarning("[DoorInteractable] No TriggerCondition: the door never opens", this);
        return;
    }
    // Remembers the trigger actually subscribed to, so OnDisable removes the tokens from that one
    // even if the trigger field has changed since.
    subscribed_ = volume;
    enterToken_ = volume->OnEnter.Add(this, &DoorInteractable::AddCollider);
    exitToken_ = volume->OnExit.Add(this, &DoorInteractable::RemoveCollider);
}

void DoorInteractable::OnDisable() {
    if (auto* volume = subscribed_.Get()) {
        volume->OnEnter.Remove(enterToken_);
        volume->OnExit.Remove(exitToken_);
    }
    subscribed_ = nullptr;
}

void DoorInteractable::AddCollider(Engine::Collider* collider) {
    if (std::find(colliders.begin(), colliders.end(), collider) == colliders.end()) colliders.emplace_back(collider);
    UpdateState();
}

void DoorInteractable::RemoveCollider(Engine::Collider* collider) {
    std::erase(colliders, Engine::Ref<Engine::Collider>(collider));
    UpdateState();
}

void DoorInteractable::UpdateState() {
    // A collider on an inactive object is out of the physics world and never reports its exit.
    std::erase_if(colliders, [](const Engine::Ref<Engine::Collider>& c) { return !c || !c->IsActiveAndEnabled(); });
    if (colliders.empty()) {
        Close();
        return;
    }
    auto* pivot = root.Get();
    if (!pivot) return;
    // The side in the closed pose's frame: measured against the swung leaf, a second comer would
    // flip the door away from the first one still inside.
    const Engine::Transform* parent = pivot->Parent();
    const Engine::Quaternion closed = (parent ? parent->Rotation() : Engine::Quaternion::Identity()) * localRotation;
    // The oldest remaining collider decides the side. When it leaves, the next in the list takes
    // over, and the door may swing across to the other side.
    const Engine::Vector3 centre = colliders.front()->GetBounds().center - pivot->Position();
    // Only the sign matters, so the offset needs no normalizing: 0.3 and 3 open the same way.
    // Exactly 0 takes the inverse swing.
    Open(Engine::Vector3::Dot(closed * Engine::Vector3::Right(), centre));
}

void DoorInteractable::Open(float direction) {
    // Example with the default 80 degrees and a closed yaw of 10: a positive direction targets 90,
    // otherwise -70.
    StartSwing(direction > 0.0f ? localRotation * rotation : localRotation * Engine::Quaternion::Inverse(rotation));
}

void DoorInteractable::Close() { StartSwing(localRotation); }

void DoorInteractable::StartSwing(const Engine::Quaternion& target) {
    // The old swing must stop first, or two routines would write the same rotation. A restart gets
    // the full second again: a leaf halfway to 80 degrees spends one second on the remaining 40.
    Engine::StopRoutine(_process);
    if (!root || !Owner()->ActiveInHierarchy()) return;
    _process = Engine::StartRoutine(this, Process(root, target));
}

// Both parameters are taken by value because the routine outlives the call; a reference to target
// would point at a temporary of Open that is already gone.
Engine::Routine DoorInteractable::Process(Engine::Ref<Engine::Transform> root, Engine::Quaternion target) {
    if (!root) co_return;
    const Engine::Quaternion start = root->LocalRotation();
    float t = 0.0f;
    root->SetLocalRotation(Engine::Quaternion::Slerp(start, target, t));
    co_await Engine::NextFrame{};
    for (;;) {
        if (!root) co_return;
        // With frames of 0.25 s, t runs 0.25, 0.5, 0.75, 1; a swing from 0 to 80 degrees shows 20,
        // 40, 60 and then the exact target.
        t += Engine::Time::Delta() / SwingSeconds;
        if (t >= 1.0f) {
            root->SetLocalRotation(target);
            co_return;
        }
        root->SetLocalRotation(Engine::Quaternion::Slerp(start, target, t));
        co_await Engine::NextFrame{};
    }
}

}  // namespace Game::Interaction::GameInteractables
