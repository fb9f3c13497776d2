/*
 * Steers a creature through its navigation agent and keeps its look direction, speed and animation
 * in step. The current speed lives on the agent; a routine reads it again each frame and moves it
 * towards `_speedTarget`, so a direct write between two steps is taken up by the next one. MoveTo
 * and LookAt share `_lookPosition`: while that is zero, the walking destination decides where a
 * humanoid looks.
 */
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMesh.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace Game::Environment::SmartAI::Modules {

ENGINE_TYPE(SmartAIMove, "Game.Environment.SmartAI.Modules.SmartAIMove")
    .Base<Patterns::Modularity::SerializableMonoModule>();

namespace {

// The start band is the wider one: a gap of 0.05 starts nothing, but a change begun at a gap of
// 0.5 runs on until less than 0.01 is left.
constexpr float kStartBand = 0.1f;  // closer than this: no speed change starts
constexpr float kEndBand = 0.01f;   // closer than this: a running change ends
constexpr int kMaxSamples = 100;    // RandomNavMeshPoint: counts 0..100

// The limit is on the squared length, so vectors shorter than 0.00001 count as zero. As zero also
// means "no look position", the world origin cannot be looked at.
bool IsZero(const Engine::Vector3& v) { return v.SqrMagnitude() < 1e-10f; }

}  // namespace

SmartAIMove::SmartAIMove(const SmartAIMove& other)
    : LogicComponent(other),
      _animator(other._animator),
      _agent(other._agent),
      _linkMover(other._linkMover),
      HumanoidController(other.HumanoidController),
      LookAim(other.LookAim),
      _balance(other._balance),
      _lookPosition(other._lookPosition) {}

int SmartAIMove::SpeedHash() {
    static const int hash = Engine::Animator::StringToHash("Speed");
    return hash;
}

void SmartAIMove::Initialize(BalanceView balance) {
    _balance = std::move(balance);
    // Called only to fill `_agent` now; the result is not needed.
    NavAgent();
}

Engine::NavMeshAgent* SmartAIMove::NavAgent() {
    if (!_agent) _agent = Owner()->GetComponent<Engine::NavMeshAgent>();
    return _agent.Get();
}

Engine::Animator* SmartAIMove::Animator() {
    if (!_animator) _animator = Owner()->GetComponentInChildren<Engine::Animator>(true);
    return _animator.Get();
}

void SmartAIMove::OnFrame() {
    Engine::Animator* animator = Animator();
    if (!animator) return;
    float value = 0.0f;
    Engine::NavMeshAgent* agent = NavAgent();
    // The dot product counts only movement along the agent's forward axis: 3 units per second
    // forwards with a RunSpeed of 6 gives 0.5, walking backwards gives a negative value and pure
    // sideways movement gives 0.
    if (Entity() && _balance && agent && _balance->RunSpeed() != 0.0f)
        value = Engine::Vector3::Dot(agent->GetTransform().Forward(), agent->Velocity()) / _balance->RunSpeed();
    animator->SetFloat(SpeedHash(), value);
}

void SmartAIMove::MoveTo(Engine::Vector3 worldPosition) {
    Engine::NavMeshAgent* agent = NavAgent();
    if (!agent || !agent->IsOnNavMesh() || !agent->IsActiveAndEnabled()) return;
    agent->SetDestination(worldPosition);
    auto* humanoid = HumanoidController.Get();
    if (!humanoid) return;
    humanoid->MoveTo(agent->IsOnOffMeshLink() ? _linkMover.Velocity() : agent->DesiredVelocity());
    if (!IsZero(_lookPosition)) return;
    Engine::Vector3 offset;
    if (auto* follower = humanoid->_targetManager->_rootFollow.Get()) offset = follower->Offset;
    // Calls the humanoid directly, not this class's LookAt, which would store the point in
    // `_lookPosition` and stop later MoveTo calls from updating the look.
    humanoid->LookAt(worldPosition + offset);
}

void SmartAIMove::LookAt(Engine::Vector3 targetPosition) {
    _lookPosition = targetPosition;
    const bool zero = IsZero(targetPosition);
    Engine::AimIK* aim = LookAim.Get();
    if (aim) {
        Engine::AimIKSolver& solver = aim->GetSolver();
        Engine::Transform* aimed = solver.AimTransform() ? solver.AimTransform() : &aim->GetTransform();
        const float angle = Engine::Vector3::Angle(solver.Axis(), aimed->InverseTransformPoint(targetPosition));
        aim->SetEnabled(angle < 90.0f && !zero);
    }
    // Clearing ends here, after the aim has been switched off above; the humanoid is not told and
    // the body keeps its rotation.
    if (zero) return;
    if (aim)
        if (Engine::Transform* target = aim->GetSolver().Target()) target->SetPosition(_lookPosition);
    if (auto* humanoid = HumanoidController.Get()) {
        humanoid->LookAt(_lookPosition);
        return;
    }
    Patterns::ECS::GameEntity* entity = Entity();
    if (!entity) return;
    Engine::Transform& body = entity->GetTransform();
    Engine::Vector3 direction = _lookPosition - body.Position();
    // Without the height difference the body turns only about the vertical axis. A target straight
    // above or below leaves no direction to face, so the rotation stays.
    direction.y = 0.0f;
    if (!IsZero(direction)) body.SetRotation(Engine::Quaternion::LookRotation(direction));
}

float SmartAIMove::Speed() {
    Engine::NavMeshAgent* agent = NavAgent();
    return agent ? agent->Speed() : 0.0f;
}

void SmartAIMove::StartSpeedLerp(float targetSpeed) {
    if (!Owner()->ActiveInHierarchy()) {
        Engine::Debug::LogWarning("[SmartAIMove] The speed change cannot start: " + Owner()->Name() + " is inactive",
                                  this);
        return;
    }
    // Not-a-number needs its own test: comparing it with the band gives false, so it would get
    // through and become the target.
    if (std::isnan(targetSpeed) || std::fabs(Speed() - targetSpeed) < kStartBand) return;
    _speedTarget = targetSpeed;
    // A running change takes the new target: its step this frame comes after the creature systems,
    // before the agents move, as a new routine's first step would; the states ask every frame, and a
    // routine each time would allocate every frame.
    if (_speedRoutine.IsRunning()) return;
    _speedRoutine = Engine::StartRoutine(this, SpeedRoutine());
}

Engine::Routine SmartAIMove::SpeedRoutine() {
    while (std::fabs(Speed() - _speedTarget) >= kEndBand) {
        // Each step covers a share of the remaining gap, so the change slows as it nears the
        // target: from 2 towards 4 with a frame of 0.02 s the share is 0.06 and the speed becomes
        // 2.12. The clamp makes a frame longer than a third of a second land on the target instead
        // of passing it.
        const float step = Engine::Mathf::Clamp01(3.0f * Engine::Time::Delta());
        // SetSpeed would stop this very routine.
        SetSpeedInternal(Speed() + (_speedTarget - Speed()) * step);
        co_await Engine::NextFrame{};
    }
}

void SmartAIMove::SetSpeed(float targetSpeed) {
    if (std::isnan(targetSpeed)) return;
    SetSpeedInternal(targetSpeed);
    Engine::StopRoutine(_speedRoutine);
}

void SmartAIMove::SetSpeedInternal(float targetSpeed) {
    if (Engine::NavMeshAgent* agent = NavAgent()) agent->SetSpeed(targetSpeed);
}

void SmartAIMove::SpeedLerp(float targetSpeed, float progress) {
    const float speed = Speed();
    if (std::isnan(targetSpeed) || std::fabs(speed - targetSpeed) < kStartBand) return;
    // From 2 towards 6 with progress 0.25 the speed becomes 3. The same call repeated takes a
    // quarter of what is left each time. Going through SetSpeed also ends a running change.
    SetSpeed(speed + Engine::Mathf::Clamp01(progress) * (targetSpeed - speed));
}

void SmartAIMove::Slow(float factor) {
    // Read before the cut, as this is the speed to return to: 4 with factor 0.5 drops to 2 and
    // then climbs back towards 4.
    const float speed = Speed();
    SetSpeedInternal(speed * factor);
    StartSpeedLerp(speed);
}

void SmartAIMove::Move(Engine::Vector2 input, MoveState /*state*/) {
    Engine::NavMeshAgent* agent = NavAgent();
    const float runSpeed = _balance ? _balance->RunSpeed() : 0.0f;
    // Input (0.3, 0.4) has length 0.5 and asks for half of RunSpeed. Without a balance the target
    // is 0, so the creature slows down.
    StartSpeedLerp(std::min(input.Magnitude(), 1.0f) * runSpeed);
    if (!agent) return;
    Engine::Transform& self = GetTransform();
    // Turning comes first, so the velocity below follows the new heading.
    self.Rotate({0.0f, agent->AngularSpeed() * input.x * Engine::Time::Delta(), 0.0f});
    agent->SetVelocity(self.TransformDirection({input.x, 0.0f, input.y}) * agent->Speed());
}

void SmartAIMove::Warp(Engine::Vector3 position, Engine::Quaternion rotation) {
    // The position is set only through the agent; without one, just the rotation changes.
    if (Engine::NavMeshAgent* agent = NavAgent()) agent->Warp(position);
    GetTransform().SetRotation(rotation);
}

Engine::Vector3 SmartAIMove::RandomNavMeshPoint(Engine::Vector3 origin, float radius, int count) {
    // `count` is where the counting starts, not the number of tries: 91 leaves ten tries, and
    // anything above 100 returns the origin without sampling.
    for (; count <= kMaxSamples; ++count) {
        if (radius == 0.0f) Engine::Debug::LogWarning("radius == 0", this);
        Engine::Vector3 point = Engine::Random::InsideUnitSphere();
        point.x *= radius;
        // Height is flattened: a radius of 10 reaches 10 sideways but only 3 up or down.
        point.y *= 0.3f * radius;
        point.z *= radius;
        Engine::NavMeshHit hit;
        if (Engine::NavMesh::SamplePosition(origin + point, hit, 2.0f * radius, 1)) return hit.position;
    }
    return origin;
}

void SmartAIMove::SetActive(bool state) {
    Engine::NavMeshAgent* agent = NavAgent();
    if (!agent) return;
    agent->SetStoppingDistance(0.2f);
    // Switching to the opposite first makes the next call a real change even when the agent is
    // already in the wanted state.
    agent->SetEnabled(!state);
    agent->SetEnabled(state);
}

}  // namespace Game::Environment::SmartAI::Modules
