/*
 * Moves an agent over the navigation mesh, one Tick per frame, called by NavMeshSystem. The agent
 * keeps its own state: a mesh point, the polygon under it and the mesh generation they belong to;
 * the transform is written from that state, raised by the base offset. SetDestination just records
 * a request, which Tick later turns into corners through ComputePath and then steers along. Place
 * re-anchors the agent whenever the mesh was rebuilt or something else moved its object.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshSystem.h"

namespace Engine {

namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// NaN and infinity are refused along with negative numbers; the setters then keep their previous
// value.
bool NonNegative(float v, const char* what, const Object* ctx) {
    if (std::isfinite(v) && v >= 0.0f) return true;
    Debug::LogError(std::string("Agent ") + what + " must be zero or more", ctx);
    return false;
}
constexpr float kCornerReached = 0.05f;
// Exact on purpose: written_ is read back from the transform, so even a tiny difference means that
// something else moved the object.
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
}  // namespace

void NavMeshAgent::OnEnable() {
    auto& sys = NavMeshSystem::Get();
    registered_ = false;  // a copy of a registered agent starts unregistered
    sys.Register(this);
    Vector3 p = GetTransform().Position() - Vector3(0, baseOffset_, 0);
    // A failed placement leaves the agent registered, so Tick can try again when the mesh
    // generation changes or the object is away from written_.
    if (!Place(p, std::max(height_, 2.0f)))
        Debug::LogWarning("Agent is not close enough to a navigation mesh: " + Owner()->Name(), this);
}

void NavMeshAgent::OnDisable() {
    // Find returns null once the system is gone, for instance during teardown, and there is
    // nothing left to unregister from.
    if (auto* sys = NavMeshSystem::Find()) sys->Unregister(this);
    onMesh_ = false;
    pathPending_ = hasPath_ = false;
    path_.ClearCorners();
    velocity_ = desiredVelocity_ = Vector3::Zero();
}

bool NavMeshAgent::Place(const Vector3& near, float radius) {
    auto& sys = NavMeshSystem::Get();
    NavMeshSystem::Location loc;
    Vector3 p;
    generation_ = sys.Generation();
    if (!Finite(near) || !sys.FindNearest(near, {radius, radius, radius}, areaMask_, loc, p)) {
        onMesh_ = false;
        // Recorded on failure too, so Tick does not repeat a hopeless search for the same mesh
        // generation.
        generation_ = sys.Generation();
        return false;
    }
    // Read again after the search, because FindNearest may rebuild meshes and raise the
    // generation. Keeping the earlier number would make the next Tick place the agent a second
    // time.
    generation_ = sys.Generation();
    onMesh_ = true;
    meshScene_ = loc.scene;
    polyRef_ = loc.ref;
    position_ = p;
    if (updatePosition_) {
        GetTransform().SetPosition(p + Vector3(0, baseOffset_, 0));
        // Reads the position back instead of keeping the value passed in, so the exact comparison
        // in Tick holds even if the transform returns it slightly rounded.
        written_ = GetTransform().Position();
    }
    return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!Finite(target)) {
        Debug::LogWarning("Agent destination must be finite: " + target.ToString(), this);
        return false;
    }
    if (!IsActiveAndEnabled() || !onMesh_) {
        Debug::LogWarning("SetDestination can only be called on an active agent on a navigation mesh", this);
        return false;
    }
    destination_ = target;
    // A request while one is pending joins it: the path is computed once, towards the latest target.
    if (!pathPending_) pendingFrame_ = Runtime::Current().Time().frameCount;
    // Set after the check above, which needs the old value. A request made in frame 10 is computed
    // in the frame 11 pass; one repeated in frame 11 before that pass still carries frame 10, so
    // it is not put off again.
    pathPending_ = true;
    return true;
}

// Leaves velocity_ alone, so the agent slows to a halt at its acceleration; Warp and OnDisable
// zero the velocity themselves.
void NavMeshAgent::ResetPath() {
    pathPending_ = false;
    hasPath_ = false;
    path_.ClearCorners();
    corner_ = 0;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!Finite(position)) {
        Debug::LogWarning("Agent warp target must be finite", this);
        return false;
    }
    ResetPath();
    velocity_ = desiredVelocity_ = Vector3::Zero();
    // The old path is already dropped here. If no mesh is near, the agent is off the mesh and its
    // object stays where it was.
    bool ok = Place(position, std::max(radius_, 1.0f));
    if (!ok) Debug::LogWarning("Agent warp target is off the navigation mesh: " + position.ToString(), this);
    return ok;
}

void NavMeshAgent::Move(const Vector3& offset) {
    if (!onMesh_ || !Finite(offset)) return;
    NavMeshSystem::Location loc{meshScene_, polyRef_};
    Vector3 out;
    if (NavMeshSystem::Get().MoveAlong(loc, position_, position_ + offset, areaMask_, out)) {
        // The polygon and the position must change together, since the next surface walk starts
        // from this pair. The path and its current corner are not touched.
        polyRef_ = loc.ref;
        position_ = out;
        if (updatePosition_) {
            GetTransform().SetPosition(out + Vector3(0, baseOffset_, 0));
            written_ = GetTransform().Position();
        }
    }
}

float NavMeshAgent::RemainingDistance() const {
    if (pathPending_) return std::numeric_limits<float>::infinity();
    if (!hasPath_) return 0.0f;
    const auto& c = path_.Corners();
    if (corner_ >= c.size()) return 0.0f;
    // Sums from the agent to its next corner and then corner to corner. At the origin, with (3, 0,
    // 0) next and (3, 0, 4) last, that is 3 + 4 = 7.
    float d = Vector3::Distance(position_, c[corner_]);
    for (size_t i = corner_ + 1; i < c.size(); ++i) d += Vector3::Distance(c[i - 1], c[i]);
    return d;
}

void NavMeshAgent::SetSpeed(float v) {
    if (NonNegative(v, "speed", this)) speed_ = v;
}
void NavMeshAgent::SetAcceleration(float v) {
    if (NonNegative(v, "acceleration", this)) acceleration_ = v;
}
void NavMeshAgent::SetAngularSpeed(float v) {
    if (NonNegative(v, "angular speed", this)) angularSpeed_ = v;
}
void NavMeshAgent::SetStoppingDistance(float v) {
    if (NonNegative(v, "stopping distance", this)) stoppingDistance_ = v;
}

void NavMeshAgent::SetVelocity(const Vector3& v) {
    if (!Finite(v)) {
        Debug::LogWarning("Agent velocity must be finite", this);
        return;
    }
    velocity_ = v;
    velocitySet_ = true;
}

void NavMeshAgent::SetUpdatePosition(bool v) {
    updatePosition_ = v;
    // Takes the object's present position as the agent's own, so the next Tick does not mistake it
    // for an outside move. That Tick then puts the object at the simulated position.
    if (v) written_ = GetTransform().Position();
}

void NavMeshAgent::SetNextPosition(const Vector3& p) {
    if (!Finite(p) || !onMesh_) return;
    // Walks there along the surface instead of jumping, so the agent can end short of p at a mesh
    // edge.
    Move(p - position_);
}

void NavMeshAgent::ComputePath() {
    pathPending_ = false;
    corner_ = 0;
    NavMeshSystem::Location loc{meshScene_, polyRef_};
    path_.status_ = NavMeshSystem::Get().PathCorners(loc, position_, destination_, areaMask_, path_.corners_);
    hasPath_ = path_.status_ != NavMeshPathStatus::PathInvalid;
    if (!hasPath_) path_.corners_.clear();
    // Corner 0 is the path's start, where the agent already stands, so steering aims at corner 1
    // when there is one.
    corner_ = path_.corners_.size() > 1 ? 1 : 0;
}

// The order matters: validate the mesh anchor, compute a due path, choose a velocity, walk the
// surface, then write the transform. Walking before the anchor check could use a polygon reference
// from a mesh that has been replaced.
void NavMeshAgent::Tick(float dt) {
    auto& sys = NavMeshSystem::Get();
    Transform& t = GetTransform();
    // the mesh changed under the agent, or its object was moved by someone else
    bool movedOutside = updatePosition_ && !Same(t.Position(), written_);
    if (generation_ != sys.Generation() || movedOutside) {
        Vector3 from = movedOutside ? t.Position() - Vector3(0, baseOffset_, 0) : position_;
        if (!Place(from, std::max(radius_, 1.0f))) {
            ResetPath();
            velocity_ = desiredVelocity_ = Vector3::Zero();
            return;
        }
        // The corners belong to the old mesh or position, so the path is computed again. Frame -1
        // is earlier than the current frame, which lets it happen in this same pass.
        if (hasPath_) pathPending_ = true, pendingFrame_ = -1;
    }
    if (!onMesh_) return;
    if (pathPending_ && pendingFrame_ < Runtime::Current().Time().frameCount) ComputePath();

    // steering
    desiredVelocity_ = Vector3::Zero();
    const auto& c = path_.corners_;
    // while a new path is pending the agent keeps to the one it has
    if (hasPath_ && !isStopped_) {
        // a corner closer than one frame's travel counts as reached, so fast agents never overshoot it
        float reach = std::max(kCornerReached, velocity_.Magnitude() * dt);
        while (corner_ + 1 < c.size() && Vector3::Distance(position_, c[corner_]) <= reach) ++corner_;
        // Infinite while a new path is pending, so the agent neither brakes nor stops for the end
        // of the old one.
        float remaining = RemainingDistance();
        if (corner_ < c.size() && remaining > std::max(stoppingDistance_, 1e-3f)) {
            Vector3 dir = (c[corner_] - position_).Normalized();
            float want = speed_;
            // The fastest speed that can still stop in the distance left is sqrt(2 * a * d). With
            // acceleration 8 and 0.25 units left it is 2; with 1 unit left it is 4, above the
            // default speed of 3.5, so nothing changes yet. Earlier corners are taken without
            // braking.
            if (autoBraking_ && corner_ + 1 == c.size())
                want = std::min(want, std::sqrt(2.0f * acceleration_ * std::max(0.0f, remaining - stoppingDistance_)));
            desiredVelocity_ = dir * want;
        }
    }
    if (!velocitySet_) {
        Vector3 target = isStopped_ ? Vector3::Zero() : desiredVelocity_;
        // Changes the velocity by at most acceleration times dt: 8 at a 0.02 second frame allows
        // 0.16.
        velocity_ = Vector3::MoveTowards(velocity_, target, acceleration_ * dt);
        // arriving: never step past the last corner
        if (hasPath_ && corner_ < c.size() && corner_ + 1 == c.size()) {
            float left = Vector3::Distance(position_, c[corner_]);
            // With 0.05 units left and dt 0.02, a speed of 3.5 would travel 0.07, so it is cut to
            // 2.5 and lands on the corner.
            if (velocity_.Magnitude() * dt > left && dt > 0.0f) velocity_ = velocity_.Normalized() * (left / dt);
        }
    }
    velocitySet_ = false;

    Vector3 step = velocity_ * dt;
    if (step.SqrMagnitude() > 0.0f) {
        NavMeshSystem::Location loc{meshScene_, polyRef_};
        Vector3 out;
        if (sys.MoveAlong(loc, position_, position_ + step, areaMask_, out)) {
            polyRef_ = loc.ref;
            position_ = out;
        }
    }
    if (updatePosition_) {
        t.SetPosition(position_ + Vector3(0, baseOffset_, 0));
        written_ = t.Position();
    }
    // Height is dropped so the agent turns without tilting on slopes. The squared threshold means
    // that below 0.01 units per second it keeps its facing.
    Vector3 flat(velocity_.x, 0.0f, velocity_.z);
    if (updateRotation_ && flat.SqrMagnitude() > 1e-4f) {
        Quaternion want = Quaternion::LookRotation(flat.Normalized(), Vector3::Up());
        t.SetRotation(Quaternion::RotateTowards(t.Rotation(), want, angularSpeed_ * dt));
    }
}

}  // namespace Engine
