#pragma once
// A door that opens by itself for whatever walks into its trigger and closes once the trigger is
// empty; the player does not use it through the interaction button.
//
// - `trigger`: the trigger filter; when unset, the first `TriggerCondition` in the door's children
//   (found on creation). Its OnEnter/OnExit are followed while the door is enabled.
// - `localRotation`: the closed pose, `root`'s local rotation captured on creation. `rotation`: the
//   opening swing (80 degrees about the vertical axis unless the template says otherwise).
// - `colliders`: what is inside now, in order of entry; AddCollider lists a collider once.
// - UpdateState() (after every entry and exit): destroyed, disabled or inactive colliders are dropped;
//   none left: Close(); else Open(side), the side being where the first collider's bounds centre
//   lies along the closed leaf's right vector (so the side does not change as the leaf swings).
// - Open(direction): `localRotation` x `rotation` (direction above 0) or x its inverse; Close():
//   `localRotation`. Either stops the running swing and starts Process from wherever the leaf is.
// - Process(root, target): one second of scaled frame time whatever the angle left, interpolated
//   each frame; the last frame sets the target exactly.
#include <vector>

#include "CommonCode/Portable/GameConditions/TriggerCondition.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Routine.h"

namespace Game::Interaction::GameInteractables {

class DoorInteractable : public Engine::Component {
public:
    static constexpr float OpenAngle = 80.0f;
    static constexpr float SwingSeconds = 1.0f;

    // Scene data.
    Engine::Ref<Engine::Transform> root;
    Engine::Ref<Patterns::Portable::GameConditions::TriggerCondition> trigger;
    Engine::Quaternion rotation = Engine::Quaternion::AngleAxis(OpenAngle, Engine::Vector3::Up());

    Engine::Quaternion localRotation;
    std::vector<Engine::Ref<Engine::Collider>> colliders;

    void AddCollider(Engine::Collider* collider);
    void RemoveCollider(Engine::Collider* collider);
    void UpdateState();
    void Open(float direction);
    void Close();
    // True while a swing is running.
    bool IsSwinging() const { return _process.IsRunning(); }
    // Open: the leaf stands (or swings) away from the closed pose.
    bool IsOpen() const { return !colliders.empty(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static Engine::Routine Process(Engine::Ref<Engine::Transform> root, Engine::Quaternion target);
    void StartSwing(const Engine::Quaternion& target);

    Engine::RoutineHandle _process;
    Engine::Ref<Patterns::Portable::GameConditions::TriggerCondition> subscribed_;
    Engine::EventToken enterToken_, exitToken_;
};

}  // namespace Game::Interaction::GameInteractables
