#pragma once
// Inside the collision world: the proxies that tie colliders and bodies to their Bullet objects, and
// PhysicsWorld::Impl, whose parts live by concern in PhysicsWorld.cpp (world, layers, the step),
// PhysicsWorldBodies.cpp (shapes, objects and bodies, kept in step with the transforms),
// PhysicsWorldContacts.cpp (contact and trigger callbacks), PhysicsWorldQueries.cpp (casts and
// overlaps) and PhysicsWorldCharacter.cpp (the character capsule). Only those files include this.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TransformChangeList.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

class ICollisionHandler;

inline btVector3 BV(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 EV(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion BQ(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion EQ(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline Vector3 AbsV(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
inline bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
inline bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct BodyProxy;

struct ColliderProxy {
    PhysicsWorld::Impl* impl = nullptr;
    Collider* c = nullptr;
    const Transform* t = nullptr;  // the collider's, as a key only (it may be gone at unregistering)
    std::int64_t id = 0;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCompoundShape> offsetShape;  // shape shifted by the centre, for a body's primary
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<float> meshVerts;
    std::vector<int> meshIdx;
    std::vector<float> heights;
    std::unique_ptr<btCollisionObject> object;  // own object (unused while it is a body's primary)
    bool inWorld = false;
    bool shapeDirty = true;
    BodyProxy* attached = nullptr;
    BodyProxy* primaryOf = nullptr;
    Vector3 localCenter;  // scaled offset of the shape from the transform origin
    Vector3 pos, scale;
    Quaternion rot;

    btCollisionObject* Object() const;
    bool IsCharacter() const { return c->Kind() == ColliderKind::Character; }
    bool Live() const { return c->IsActiveAndEnabled(); }
};

struct BodyProxy {
    Rigidbody* rb = nullptr;
    const Transform* t = nullptr;  // the body's, as a key only
    std::int64_t id = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btEmptyShape> empty;
    ColliderProxy* primary = nullptr;
    bool dirty = true;
    Vector3 pos;
    Quaternion rot;
    Vector3 scale;
    bool Dynamic() const { return !rb->IsKinematic(); }
};

inline btCollisionObject* ColliderProxy::Object() const {
    return primaryOf ? static_cast<btCollisionObject*>(primaryOf->body.get()) : object.get();
}

inline ColliderProxy* ProxyOf(const btCollisionObject* o) {
    return o ? static_cast<ColliderProxy*>(o->getUserPointer()) : nullptr;
}

struct PhysicsWorld::Impl {
    PhysicsWorld* owner = nullptr;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    struct Filter : btOverlapFilterCallback {
        Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
            return impl->SolidPair(ProxyOf(static_cast<btCollisionObject*>(a->m_clientObject)),
                                   ProxyOf(static_cast<btCollisionObject*>(b->m_clientObject)));
        }
    } filter;

    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    bool structureDirty = false;
    // After a structure change every placement is compared once; otherwise a sync compares only
    // the followers of the transforms that moved.
    bool fullSync = true;
    TransformChangeList moved;
    struct Followers {
        std::vector<ColliderProxy*> colliders;
        std::vector<BodyProxy*> bodies;
    };
    std::unordered_map<const Transform*, Followers> followers;
    std::vector<Transform*> movedScratch;
    std::vector<Followers*> followersScratch;
    std::uint64_t placementsChecked = 0;

    using Key = std::pair<std::int64_t, std::int64_t>;
    struct PairState {
        Ref<Collider> a, b;
        std::vector<ContactPoint> contacts;  // as seen from a
        Vector3 relativeVelocity;
    };
    std::map<Key, PairState> collisions, triggers;

    Impl();
    ~Impl();

    // ---- world (PhysicsWorld.cpp)

    // Pairs that take part in the solver: two solid colliders on colliding layers, one of them the
    // primary of a dynamic body.
    bool SolidPair(const ColliderProxy* a, const ColliderProxy* b) const;
    // Re-checks every pair each step, so layer, enable and detection changes apply at once.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info);

    // ---- registration state (PhysicsWorldBodies.cpp)

    void RemoveOwn(ColliderProxy& cp);
    void RemoveBody(BodyProxy& bp);
    void BuildShape(ColliderProxy& cp);
    // Pose of a collider's own object.
    void ColliderPose(const ColliderProxy& cp, Vector3& p, Quaternion& q) const;
    void PlaceOwn(ColliderProxy& cp);
    void EnsureOwn(ColliderProxy& cp);
    void BuildBody(BodyProxy& bp, ColliderProxy* primary);
    void ApplyDetection(BodyProxy& bp);
    static BodyProxy* BodyOf(const Rigidbody* rb) { return rb ? static_cast<BodyProxy*>(rb->proxy_) : nullptr; }
    void Reconcile();
    // Brings the world's placements up to the transforms: every one when `force`, else those moved.
    void Sync(bool force);
    // One placement; false when a scale change needs the shape rebuilt.
    bool SyncCollider(ColliderProxy& cp);
    bool SyncBody(BodyProxy& bp);
    void Follow(Transform& t, ColliderProxy* cp, BodyProxy* bp);
    void Unfollow(const Transform* t, const ColliderProxy* cp, const BodyProxy* bp);

    // ---- bodies around a step (PhysicsWorldBodies.cpp)

    void PreStep(float dt);
    void PostStep();

    // ---- filters and callbacks shared by the queries and the character (PhysicsWorldQueries.cpp)

    struct QueryFilter {
        int mask = -1;
        bool triggers = true;
        const Collider* ignore = nullptr;
        const btCollisionObject* self = nullptr;
        bool Accept(const btCollisionObject* o) const {
            if (o == self) return false;
            auto* p = ProxyOf(o);
            if (!p || p->c == ignore || !p->Live()) return false;
            if (p->c->IsTrigger() && !triggers) return false;
            if (p->attached && !p->attached->rb->DetectCollisions()) return false;
            return (static_cast<std::uint32_t>(mask) >> (p->c->Layer() & 31)) & 1u;
        }
    };
    QueryFilter MakeFilter(int mask, QueryTriggerInteraction q, const Collider* ignore) const;

    struct Candidate {
        ColliderProxy* p;
        float fraction;
        Vector3 point, normal;
        int triangle;
    };

    static void Keep(std::vector<Candidate>& list, const Candidate& c);
    static RaycastHit ToHit(const Candidate& c, float length);
    static void SortHits(std::vector<Candidate>& list);
    // A cast's hit: every collider's nearest when all are wanted, else the nearest overall (ties by
    // instance id). Answers the fraction Bullet should keep casting to.
    static btScalar Offer(std::vector<Candidate>& hits, bool all, const Candidate& c, btScalar& closest,
                          btScalar fraction);
    // A cast's answer: every hit in order into `all` when wanted, the nearest into `nearest`; false
    // when nothing was hit.
    static bool Report(std::vector<Candidate>& hits, float length, RaycastHit* nearest, std::vector<RaycastHit>* all);

    struct RayCb : btCollisionWorld::RayResultCallback {
        QueryFilter f;
        bool all = false;
        btVector3 from, to;
        std::vector<Candidate> hits;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return f.Accept(static_cast<btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
            btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                        : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            Candidate c{ProxyOf(r.m_collisionObject), static_cast<float>(r.m_hitFraction),
                        EV(from.lerp(to, r.m_hitFraction)), EV(n.normalized()),
                        r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1};
            m_collisionObject = r.m_collisionObject;
            return Offer(hits, all, c, m_closestHitFraction, r.m_hitFraction);
        }
    };

    struct SweepCb : btCollisionWorld::ConvexResultCallback {
        QueryFilter f;
        bool all = false;
        bool skipStartOverlaps = true;
        std::vector<Candidate> hits;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return f.Accept(static_cast<btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
            if (skipStartOverlaps && r.m_hitFraction <= 0.0f) return m_closestHitFraction;
            btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                        : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            Candidate c{ProxyOf(r.m_hitCollisionObject), static_cast<float>(r.m_hitFraction), EV(r.m_hitPointLocal),
                        EV(n.normalized()), r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1};
            return Offer(hits, all, c, m_closestHitFraction, r.m_hitFraction);
        }
    };

    struct ContactCb : btCollisionWorld::ContactResultCallback {
        QueryFilter f;
        const btCollisionObject* query = nullptr;
        std::vector<ColliderProxy*> found;
        // Contacts for penetration recovery: normal pushing the query object out, and depth.
        bool collectPush = false;
        btVector3 push{0, 0, 0};
        int pushCount = 0;
        std::vector<std::pair<ColliderProxy*, btVector3>> touched;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return f.Accept(static_cast<btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            bool queryIsA = w0->getCollisionObject() == query;
            const btCollisionObject* other = queryIsA ? w1->getCollisionObject() : w0->getCollisionObject();
            if (cp.getDistance() > 0.0f) return 0;
            auto* p = ProxyOf(other);
            if (!p) return 0;
            if (std::find(found.begin(), found.end(), p) == found.end()) found.push_back(p);
            if (collectPush) {
                btVector3 n = queryIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
                push += n * -cp.getDistance();
                ++pushCount;
            }
            return 0;
        }
    };

    // ---- contacts after a step (PhysicsWorldContacts.cpp)

    bool TriggerPair(const ColliderProxy* t, const ColliderProxy* o) const;
    void CollectContacts(std::map<Key, PairState>& solid, std::map<Key, PairState>& trig);
    static std::vector<ICollisionHandler*> HandlersFor(Collider* c);
    static Collision MakeCollision(const PairState& st, bool forA);
    void DeliverContacts();
};

}  // namespace Engine
