#pragma once
// The collision world of one runtime, on the Bullet library. Created on first use and registered on
// FramePhase::PhysicsSimulate, where it advances by the fixed step: sync transforms into the world,
// integrate, write body placements back, then deliver contact and trigger callbacks (ICollisionHandler)
// in a fixed order (pairs sorted by the instance ids of their colliders). Dropped at runtime teardown.
//
// Colliders and bodies register themselves when enabled; game code uses Physics (queries, settings),
// the components, and Step only in tools and benchmarks.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

class Collider;
class Rigidbody;
class CharacterController;
class Runtime;

class PhysicsWorld {
public:
    // The world of the current runtime, created when missing.
    static PhysicsWorld& Get();
    // The world of the current runtime, or null (no runtime, or no world yet).
    static PhysicsWorld* Find();

    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One simulation step of `dt` seconds with callbacks (the frame phase calls this with the fixed step).
    void Step(float dt);
    void SyncTransforms();
    // Collider and body placements the syncs have compared with their transforms so far (a sync
    // compares only those whose transform, or a parent's, changed); for tests and benchmarks.
    std::uint64_t PlacementsChecked() const;

    Vector3 Gravity() const { return gravity_; }
    void SetGravity(const Vector3& g);
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool v) { queriesHitTriggers_ = v; }
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool LayersCollide(int a, int b) const;

    // Query back-ends of Physics (direction need not be normalised; a zero one finds nothing).
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction q, RaycastHit* nearest, std::vector<RaycastHit>* all);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int layerMask,
                    QueryTriggerInteraction q, RaycastHit* nearest, std::vector<RaycastHit>* all,
                    const Collider* ignore);
    enum class Volume { Sphere, Box, Capsule };
    std::vector<Collider*> Overlap(Volume kind, const Vector3& center, const Vector3& size, const Quaternion& rot,
                                   int layerMask, QueryTriggerInteraction q, const Collider* ignore);

    // Component registration (called from the components' enable/disable hooks).
    void Register(Collider* c);
    void Unregister(Collider* c);
    void ShapeChanged(Collider* c);
    void Register(Rigidbody* rb);
    void Unregister(Rigidbody* rb);
    void BodyChanged(Rigidbody* rb);
    bool IsSleeping(const Rigidbody* rb) const;

    // The character capsule's move (see CharacterController::Move).
    CollisionFlags MoveCharacter(CharacterController& cc, const Vector3& motion);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    Runtime& runtime_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
    std::uint32_t layerMatrix_[32];
};

}  // namespace Engine
