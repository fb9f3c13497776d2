#pragma once
// Moves a creature over the navigation mesh: destinations for its agent, where it looks, smooth speed
// changes, the animator's "Speed", random reachable points, and the jump to a stored pose.
//
// - Every frame: "Speed" = dot(agent forward, agent velocity) / RunSpeed; 0 without an entity, a
//   balance or an agent, and 0 when RunSpeed is 0 (a creature that only walks), so the animator never
//   gets a value that is not finite.
// - `MoveTo(p)`: nothing off the mesh or while the agent is not active and enabled; otherwise the
//   agent's destination. A humanoid walks along the agent's desired velocity (the link mover's on a
//   link) and, while no look position is set, looks at p raised by its look root follower's offset.
// - `LookAt(p)`: p becomes the look position (zero clears it). The aim solver is on exactly when p is
//   not zero and lies less than 90 degrees off the solver's axis in the aimed transform's frame; its
//   target moves to p. A humanoid looks at p; an animal turns at once to face p horizontally.
// - Speed (the agent's speed): `StartSpeedLerp(t)` logs and does nothing on an inactive object;
//   within 0.1 of t, or t not a number, nothing; otherwise a new routine adds (t - speed) x clamp(3 x
//   frame time, 0, 1) at once and once per frame until the speed is within 0.01 of t; while one runs,
//   it takes t as its target instead (its step of the frame comes before the agents move). `SetSpeed(t)`:
//   at once, the routine stopped (not a number: ignored). `SetSpeedInternal(t)`: at once, the routine
//   goes on. `SpeedLerp(t, progress)`: SetSpeed(speed + clamp(progress, 0, 1) x (t - speed)) unless
//   within 0.1 or not a number. `Slow(f)`: speed x f at once, then StartSpeedLerp back.
// - `Move(input, state)` (riding): lerp toward min(|input|, 1) x RunSpeed, turn by angular speed x
//   input.x x frame time degrees, velocity = the local direction (input.x, 0, input.y) x speed.
// - `RandomNavMeshPoint(origin, radius, count)`: up to 101 - count samples of a point in the unit
//   sphere scaled by (radius, 0.3 radius, radius), each within 2 x radius on the walkable area; the
//   origin when none is found. A radius of 0 logs "radius == 0" for each sample.
// - `SetActive(state)`: stopping distance 0.2; the agent switched to !state and then to state, so it
//   starts again where the creature stands.
// The engine builds no off-mesh links: the agent is never on one and the link mover applies nothing.
#include <memory>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Humanoid/IMoveController.h"
#include "Game/Creatures/SmartAI/IMoveBehaviourBalance.h"
#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/routines/Routine.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Modules {

// Carries an agent across a navigation link and reports the velocity it applies.
class NavLinkMover {
public:
    Engine::Vector3 Velocity() const { return velocity_; }

private:
    Engine::Vector3 velocity_;
};

class SmartAIMove : public Patterns::Modularity::LogicComponent<Patterns::ECS::GameEntity>,
                    public Game::Character::Humanoid::IMoveController {
public:
    using BalanceView = std::shared_ptr<IMoveBehaviourBalance>;
    using MoveState = Game::Character::Humanoid::MoveState;

    SmartAIMove() = default;
    // A copy starts without a running speed change.
    SmartAIMove(const SmartAIMove& other);

    static int SpeedHash();

    using LogicComponent::Initialize;
    virtual void Initialize(BalanceView balance);
    void Move(Engine::Vector2 input, MoveState state) override;
    void MoveTo(Engine::Vector3 worldPosition) override;
    void LookDelta(Engine::Vector2 /*input*/) override {}
    void LookAt(Engine::Vector3 targetPosition) override;

    void SetActive(bool state);
    void StartSpeedLerp(float targetSpeed);
    void SetSpeed(float targetSpeed);
    void SetSpeedInternal(float targetSpeed);
    void SpeedLerp(float targetSpeed, float progress);
    void Slow(float factor);
    void Warp(Engine::Vector3 position, Engine::Quaternion rotation);
    Engine::Vector3 RandomNavMeshPoint(Engine::Vector3 origin, float radius, int count);

    Engine::NavMeshAgent* NavAgent();
    Engine::Animator* Animator();
    const BalanceView& Balance() const { return _balance; }
    Engine::Vector3 LookPosition() const { return _lookPosition; }
    bool SpeedChanging() const { return _speedRoutine.IsRunning(); }

    void OnFrame() override;

    // Template data.
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    NavLinkMover _linkMover;
    Engine::Ref<Game::Character::Humanoid::HumanoidController> HumanoidController;
    Engine::Ref<Engine::AimIK> LookAim;

private:
    Engine::Routine SpeedRoutine();  // towards _speedTarget
    float Speed();

    BalanceView _balance;
    Engine::Vector3 _lookPosition;
    Engine::RoutineHandle _speedRoutine;
    float _speedTarget = 0.0f;
};

}  // namespace Game::Environment::SmartAI::Modules
