#pragma once
// An agent walking the navigation mesh. The engine moves every active agent once per frame, after the
// per-frame hooks (FramePhase::Routines): it computes pending paths, steers towards the next corner
// (speed, acceleration, automatic braking, stopping distance), keeps the agent on the mesh and writes
// the object's position and rotation when UpdatePosition / UpdateRotation are on.
//
// SetDestination leaves the path pending until the engine's next agent pass that begins in a later
// frame, so PathPending is true for at least one frame; a destination set again while pending joins that
// request (so one set every frame still gets its path), and the agent keeps following the path it has
// until the new one is computed. RemainingDistance is infinite while pending and 0 without a path. Off-mesh links are
// not built, so the agent is never on one.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"

namespace Engine {

class NavMeshAgent : public Component {
public:
    bool SetDestination(const Vector3& target);
    Vector3 Destination() const { return destination_; }
    void ResetPath();
    bool Warp(const Vector3& position);
    // Moves the agent by `offset` along the mesh surface now.
    void Move(const Vector3& offset);

    bool IsOnNavMesh() const { return onMesh_; }
    bool IsOnOffMeshLink() const { return false; }
    bool AutoTraverseOffMeshLink() const { return autoTraverseOffMeshLink_; }
    void SetAutoTraverseOffMeshLink(bool v) { autoTraverseOffMeshLink_ = v; }
    bool PathPending() const { return pathPending_; }
    bool HasPath() const { return hasPath_; }
    NavMeshPathStatus PathStatus() const { return path_.Status(); }
    const NavMeshPath& Path() const { return path_; }
    float RemainingDistance() const;

    float Speed() const { return speed_; }
    void SetSpeed(float v);
    float Acceleration() const { return acceleration_; }
    void SetAcceleration(float v);
    // Degrees per second.
    float AngularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float v);
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float v);
    bool AutoBraking() const { return autoBraking_; }
    void SetAutoBraking(bool v) { autoBraking_ = v; }
    float Radius() const { return radius_; }
    void SetRadius(float v) { radius_ = v; }
    float Height() const { return height_; }
    void SetHeight(float v) { height_ = v; }
    float BaseOffset() const { return baseOffset_; }
    void SetBaseOffset(float v) { baseOffset_ = v; }
    int AreaMask() const { return areaMask_; }
    void SetAreaMask(int m) { areaMask_ = m; }
    int AvoidancePriority() const { return avoidancePriority_; }
    void SetAvoidancePriority(int p) { avoidancePriority_ = p; }

    Vector3 DesiredVelocity() const { return desiredVelocity_; }
    Vector3 Velocity() const { return velocity_; }
    // A set velocity drives the agent for the next pass, then steering takes over again.
    void SetVelocity(const Vector3& v);
    bool IsStopped() const { return isStopped_; }
    void SetIsStopped(bool v) { isStopped_ = v; }
    bool UpdatePosition() const { return updatePosition_; }
    void SetUpdatePosition(bool v);
    bool UpdateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool v) { updateRotation_ = v; }
    // The simulated position (equals the object's position while UpdatePosition is on).
    Vector3 NextPosition() const { return position_; }
    void SetNextPosition(const Vector3& p);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshSystem;
    bool Place(const Vector3& near, float radius);
    void ComputePath();
    void Tick(float dt);

    // settings
    float speed_ = 3.5f, acceleration_ = 8.0f, angularSpeed_ = 120.0f, stoppingDistance_ = 0.0f;
    bool autoBraking_ = true;
    float radius_ = 0.5f, height_ = 2.0f, baseOffset_ = 0.0f;
    int areaMask_ = -1;
    int avoidancePriority_ = 50;
    bool updatePosition_ = true, updateRotation_ = true, autoTraverseOffMeshLink_ = true;
    bool isStopped_ = false;
    // state
    bool registered_ = false;
    bool onMesh_ = false;
    int meshScene_ = 0;
    std::uint64_t polyRef_ = 0;
    std::uint64_t generation_ = 0;
    Vector3 position_;
    Vector3 written_;
    Vector3 destination_;
    bool pathPending_ = false, hasPath_ = false;
    std::int64_t pendingFrame_ = 0;
    NavMeshPath path_;
    size_t corner_ = 0;
    Vector3 desiredVelocity_, velocity_;
    bool velocitySet_ = false;
};

}  // namespace Engine
