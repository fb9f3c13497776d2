/*
 * Forwards static physics calls to the PhysicsWorld of the current runtime, which holds the
 * settings and does the searching. The world is looked up again through W() for each forwarded
 * call, so no pointer to it is kept here. Single-hit casts hand the world a hit record, list casts
 * hand it a vector, and the output not wanted is null. The bounded forms build the full list first
 * and then copy what fits.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {
// The first call in a runtime creates its world, so even reading a setting can do so.
PhysicsWorld& W() { return PhysicsWorld::Get(); }

// Copies the leading entries that fit: 5 found and 3 slots give 3, while 2 found and 3 slots give
// 2 and leave the last slot untouched. A full buffer therefore doesn't tell whether more were
// found.
int Fill(const std::vector<Collider*>& found, std::span<Collider*> results) {
    size_t n = std::min(found.size(), results.size());
    std::copy_n(found.begin(), n, results.begin());
    return static_cast<int>(n);
}
}  // namespace

Vector3 Physics::Gravity() { return W().Gravity(); }
void Physics::SetGravity(const Vector3& g) { W().SetGravity(g); }
bool Physics::QueriesHitTriggers() { return W().QueriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool value) { W().SetQueriesHitTriggers(value); }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { W().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) {
    // Checked here because LayersCollide keeps only the low five bits of a layer number, so 32
    // would be read as layer 0. The false returned for a bad number is the same answer as for a
    // pair that collides.
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogError("Layer numbers must be between 0 and 31");
        return false;
    }
    return !W().LayersCollide(a, b);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    // Cleared first so that a miss can't leave the caller's earlier hit in place.
    hit = RaycastHit();
    return W().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit, nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return W().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit, nullptr);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    W().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr, &out);
    return out;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    hit = RaycastHit();
    // The last null means that this form leaves out no collider; the list and bounded forms take
    // one to ignore.
    return W().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, &hit, nullptr, nullptr);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                                               const Collider* ignore) {
    std::vector<RaycastHit> out;
    W().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, nullptr, &out, ignore);
    return out;
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask,
                                QueryTriggerInteraction triggers, const Collider* ignore) {
    // With no room for a hit, the cast is skipped altogether.
    if (results.empty()) return 0;
    auto all = SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers, ignore);
    // The list comes nearest first, so a short buffer loses the farthest: 5 hits into 3 slots keep
    // the 3 nearest.
    size_t n = std::min(all.size(), results.size());
    std::copy_n(all.begin(), n, results.begin());
    return static_cast<int>(n);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers, const Collider* ignore) {
    return W().Overlap(PhysicsWorld::Volume::Sphere, center, {radius, radius, radius}, Quaternion::Identity(),
                       layerMask, triggers, ignore);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers, const Collider* ignore) {
    return W().Overlap(PhysicsWorld::Volume::Box, center, halfExtents, orientation, layerMask, triggers, ignore);
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               int layerMask, QueryTriggerInteraction triggers,
                                               const Collider* ignore) {
    Vector3 axis = point1 - point0;
    float len = axis.Magnitude();
    // Turns the Y axis onto the segment. When the points nearly coincide there is no usable
    // direction, and dividing by the length could give NaN, so no rotation is applied.
    Quaternion rot = len > 1e-6f ? Quaternion::FromToRotation(Vector3::Up(), axis / len) : Quaternion::Identity();
    // The size carries the radius and the distance between the points, without the radius added:
    // (0,0,0) to (0,2,0) with radius 0.5 gives centre (0,1,0) and size (0.5, 2, 0).
    return W().Overlap(PhysicsWorld::Volume::Capsule, (point0 + point1) * 0.5f, {radius, len, 0}, rot, layerMask,
                       triggers, ignore);
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers, const Collider* ignore) {
    return Fill(OverlapSphere(center, radius, layerMask, triggers, ignore), results);
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                const Quaternion& orientation, int layerMask, QueryTriggerInteraction triggers,
                                const Collider* ignore) {
    return Fill(OverlapBox(center, halfExtents, orientation, layerMask, triggers, ignore), results);
}

int Physics::OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                    std::span<Collider*> results, int layerMask, QueryTriggerInteraction triggers,
                                    const Collider* ignore) {
    return Fill(OverlapCapsule(point0, point1, radius, layerMask, triggers, ignore), results);
}

void Physics::SyncTransforms() { W().SyncTransforms(); }

}  // namespace Engine
