#pragma once
// Queries and settings of the current runtime's physics world.
//
// Layer masks are 32-bit: bit n selects objects on layer n (-1 / AllLayers selects every layer).
// Trigger handling: UseGlobal follows QueriesHitTriggers() (true by default), Ignore skips trigger
// colliders, Collide includes them. Distances are capped at MaxQueryDistance.
//
// Order of results: the "All" casts list one hit per collider (its nearest), sorted by distance, ties
// by the collider's instance id; overlaps list each collider once, by instance id (creation order).
// Queries see every transform change made before the call.
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

class Collider;

class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr float MaxQueryDistance = 1.0e6f;

    static Vector3 Gravity();
    static void SetGravity(const Vector3& g);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // The layer collision matrix (all pairs collide by default). It applies to contacts, triggers and
    // the character capsule; queries use their own masks.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = MaxQueryDistance, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = MaxQueryDistance,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = MaxQueryDistance,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = MaxQueryDistance,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Sweeps a sphere; colliders the sphere already overlaps at the origin are not reported. The
    // optional `ignore` (the caller's own collider, which a sweep from inside it would never report) is
    // left out before it costs a test.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = MaxQueryDistance, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                 float maxDistance = MaxQueryDistance,
                                                 int layerMask = DefaultRaycastLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                                 const Collider* ignore = nullptr);
    // Fills at most results.size() hits (the nearest first) and returns their count.
    static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                  std::span<RaycastHit> results, float maxDistance = MaxQueryDistance,
                                  int layerMask = DefaultRaycastLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                  const Collider* ignore = nullptr);

    // Overlaps: every collider touching or inside the volume. `ignore` (optional) is left out of the
    // results, for callers testing the space their own collider occupies.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                                const Collider* ignore = nullptr);
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion::Identity(),
                                             int layerMask = AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                             const Collider* ignore = nullptr);
    static std::vector<Collider*> OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                                 int layerMask = AllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                                 const Collider* ignore = nullptr);
    // Bounded forms: fill at most results.size() colliders (in the order above), return the count.
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                     const Collider* ignore = nullptr);
    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                  const Quaternion& orientation = Quaternion::Identity(), int layerMask = AllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                  const Collider* ignore = nullptr);
    static int OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                      std::span<Collider*> results, int layerMask = AllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                      const Collider* ignore = nullptr);

    // Pushes every transform change into the world now (queries and steps do this themselves).
    static void SyncTransforms();
};

}  // namespace Engine
