#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace Engine {

namespace {

btVector3 BV(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 EV(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion BQ(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion EQ(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
Vector3 AbsV(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::unordered_map<const Runtime*, std::unique_ptr<PhysicsWorld>>& Worlds() {
    static std::unordered_map<const Runtime*, std::unique_ptr<PhysicsWorld>> worlds;
    return worlds;
}

constexpr float kContactSlop = 0.005f;  // manifold points closer than this count as touching

}  // namespace

struct BodyProxy;

struct ColliderProxy {
    PhysicsWorld::Impl* impl = nullptr;
    Collider* c = nullptr;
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

btCollisionObject* ColliderProxy::Object() const {
    return primaryOf ? static_cast<btCollisionObject*>(primaryOf->body.get()) : object.get();
}

static ColliderProxy* ProxyOf(const btCollisionObject* o) {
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
    std::uint64_t lastStamp = ~0ull;

    using Key = std::pair<std::int64_t, std::int64_t>;
    struct PairState {
        Ref<Collider> a, b;
        std::vector<ContactPoint> contacts;  // as seen from a
        Vector3 relativeVelocity;
    };
    std::map<Key, PairState> collisions, triggers;

    Impl() {
        filter.impl = this;
        world.getPairCache()->setOverlapFilterCallback(&filter);
        dispatcher.setNearCallback(&NearCallback);
    }
    ~Impl() {
        for (auto& cp : colliders) RemoveOwn(*cp);
        for (auto& bp : bodies) RemoveBody(*bp);
    }

    // Pairs that take part in the solver: two solid colliders on colliding layers, one of them the
    // primary of a dynamic body.
    bool SolidPair(const ColliderProxy* a, const ColliderProxy* b) const {
        if (!a || !b || a == b) return false;
        if (a->c->IsTrigger() || b->c->IsTrigger()) return false;
        if (!a->Live() || !b->Live()) return false;
        if (a->attached && a->attached == b->attached) return false;
        if (a->attached && !a->attached->rb->DetectCollisions()) return false;
        if (b->attached && !b->attached->rb->DetectCollisions()) return false;
        bool dynA = a->primaryOf && a->primaryOf->Dynamic();
        bool dynB = b->primaryOf && b->primaryOf->Dynamic();
        if (!dynA && !dynB) return false;
        return owner->LayersCollide(a->c->Layer(), b->c->Layer());
    }

    // Re-checks every pair each step, so layer, enable and detection changes apply at once.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
        auto* a = ProxyOf(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
        auto* b = ProxyOf(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
        if (!a || !a->impl->SolidPair(a, b)) {
            if (pair.m_algorithm) {
                pair.m_algorithm->~btCollisionAlgorithm();
                d.freeCollisionAlgorithm(pair.m_algorithm);
                pair.m_algorithm = nullptr;
            }
            return;
        }
        btCollisionDispatcher::defaultNearCallback(pair, d, info);
    }

    // ---- registration state

    void RemoveOwn(ColliderProxy& cp) {
        if (cp.object && cp.inWorld) world.removeCollisionObject(cp.object.get());
        cp.inWorld = false;
    }
    void RemoveBody(BodyProxy& bp) {
        if (bp.body) world.removeRigidBody(bp.body.get());
        bp.body.reset();
        if (bp.primary) bp.primary->primaryOf = nullptr;
        bp.primary = nullptr;
    }

    void BuildShape(ColliderProxy& cp) {
        cp.shape.reset();
        cp.offsetShape.reset();
        cp.meshArray.reset();
        cp.shapeDirty = false;
        Transform& t = cp.c->GetTransform();
        Vector3 s = AbsV(t.LossyScale());
        cp.scale = t.LossyScale();
        float maxS = std::max(s.x, std::max(s.y, s.z));
        cp.localCenter = Vector3::Zero();
        switch (cp.c->Kind()) {
            case ColliderKind::Box: {
                auto* b = static_cast<BoxCollider*>(cp.c);
                Vector3 h = Vector3::Scale(AbsV(b->Size()), s) * 0.5f;
                cp.shape = std::make_unique<btBoxShape>(
                    btVector3(std::max(h.x, 1e-4f), std::max(h.y, 1e-4f), std::max(h.z, 1e-4f)));
                cp.localCenter = Vector3::Scale(b->Center(), cp.scale);
                break;
            }
            case ColliderKind::Sphere: {
                auto* sp = static_cast<SphereCollider*>(cp.c);
                cp.shape = std::make_unique<btSphereShape>(std::max(std::fabs(sp->Radius()) * maxS, 1e-4f));
                cp.localCenter = Vector3::Scale(sp->Center(), cp.scale);
                break;
            }
            case ColliderKind::Capsule: {
                auto* cap = static_cast<CapsuleCollider*>(cp.c);
                float r = std::max(cap->WorldRadius(), 1e-4f);
                float axisS = cap->Direction() == 0 ? s.x : (cap->Direction() == 2 ? s.z : s.y);
                float h = std::max(0.0f, std::fabs(cap->Height()) * axisS - 2.0f * r);
                if (cap->Direction() == 0)
                    cp.shape = std::make_unique<btCapsuleShapeX>(r, h);
                else if (cap->Direction() == 2)
                    cp.shape = std::make_unique<btCapsuleShapeZ>(r, h);
                else
                    cp.shape = std::make_unique<btCapsuleShape>(r, h);
                cp.localCenter = Vector3::Scale(cap->Center(), cp.scale);
                break;
            }
            case ColliderKind::Character: {
                auto* cc = static_cast<CharacterController*>(cp.c);
                float r = std::max(cc->Radius(), 1e-3f);
                cp.shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, cc->Height() - 2.0f * r));
                break;
            }
            case ColliderKind::Mesh: {
                auto* m = static_cast<MeshCollider*>(cp.c);
                if (m->Triangles().empty()) break;
                cp.meshVerts.clear();
                for (const Vector3& v : m->Vertices()) {
                    Vector3 w = Vector3::Scale(v, cp.scale);
                    cp.meshVerts.insert(cp.meshVerts.end(), {w.x, w.y, w.z});
                }
                cp.meshIdx = m->Triangles();
                cp.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(cp.meshIdx.size() / 3), cp.meshIdx.data(), 3 * static_cast<int>(sizeof(int)),
                    static_cast<int>(m->Vertices().size()), cp.meshVerts.data(), 3 * static_cast<int>(sizeof(float)));
                cp.shape = std::make_unique<btBvhTriangleMeshShape>(cp.meshArray.get(), true);
                break;
            }
            case ColliderKind::Terrain: {
                auto* tc = static_cast<TerrainCollider*>(cp.c);
                if (tc->CountX() < 2 || tc->CountZ() < 2) break;
                cp.heights = tc->Heights();
                auto hf = std::make_unique<btHeightfieldTerrainShape>(tc->CountX(), tc->CountZ(), cp.heights.data(),
                                                                      tc->MinHeight(), tc->MaxHeight(), 1, false);
                hf->setLocalScaling(btVector3(tc->SizeX() / static_cast<float>(tc->CountX() - 1) * s.x, s.y,
                                              tc->SizeZ() / static_cast<float>(tc->CountZ() - 1) * s.z));
                cp.shape = std::move(hf);
                cp.localCenter = Vector3::Scale(
                    {tc->SizeX() * 0.5f, (tc->MinHeight() + tc->MaxHeight()) * 0.5f, tc->SizeZ() * 0.5f}, cp.scale);
                break;
            }
        }
        if (cp.attached && cp.attached->primary == &cp) cp.attached->dirty = true;
    }

    // Pose of a collider's own object.
    void ColliderPose(const ColliderProxy& cp, Vector3& p, Quaternion& q) const {
        Transform& t = cp.c->GetTransform();
        if (cp.IsCharacter()) {
            p = t.Position() + static_cast<CharacterController*>(cp.c)->Center();
            q = Quaternion::Identity();
            return;
        }
        q = t.Rotation();
        p = t.Position() + q * cp.localCenter;
    }

    void PlaceOwn(ColliderProxy& cp) {
        Vector3 p;
        Quaternion q;
        ColliderPose(cp, p, q);
        cp.object->setWorldTransform(btTransform(BQ(q), BV(p)));
        cp.pos = cp.c->GetTransform().Position();
        cp.rot = cp.c->GetTransform().Rotation();
    }

    void EnsureOwn(ColliderProxy& cp) {
        if (cp.primaryOf || !cp.shape) {
            RemoveOwn(cp);
            return;
        }
        if (!cp.object) {
            cp.object = std::make_unique<btCollisionObject>();
            cp.object->setUserPointer(&cp);
        }
        if (cp.inWorld && cp.object->getCollisionShape() == cp.shape.get()) return;
        RemoveOwn(cp);
        cp.object->setCollisionShape(cp.shape.get());
        int flags = cp.object->getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (cp.attached || cp.IsCharacter())
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        else
            flags |= btCollisionObject::CF_STATIC_OBJECT;
        if (cp.c->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        cp.object->setCollisionFlags(flags);
        cp.object->setActivationState(DISABLE_DEACTIVATION);
        PlaceOwn(cp);
        world.addCollisionObject(cp.object.get(), -1, -1);
        cp.inWorld = true;
    }

    void BuildBody(BodyProxy& bp, ColliderProxy* primary) {
        Vector3 keepV = bp.rb->velocity_, keepW = bp.rb->angularVelocity_;
        RemoveBody(bp);
        bp.dirty = false;
        bp.primary = primary;
        btCollisionShape* shape = nullptr;
        if (primary) {
            primary->primaryOf = &bp;
            RemoveOwn(*primary);
            shape = primary->shape.get();
            if (primary->localCenter.SqrMagnitude() > 0.0f) {
                primary->offsetShape = std::make_unique<btCompoundShape>(false, 1);
                primary->offsetShape->addChildShape(btTransform(btQuaternion::getIdentity(), BV(primary->localCenter)),
                                                    primary->shape.get());
                shape = primary->offsetShape.get();
            }
        } else {
            if (!bp.empty) bp.empty = std::make_unique<btEmptyShape>();
            shape = bp.empty.get();
        }
        bool kinematic = bp.rb->IsKinematic();
        float mass = kinematic ? 0.0f : std::max(bp.rb->Mass(), 1e-6f);
        btVector3 inertia(0, 0, 0);
        if (!kinematic && primary) shape->calculateLocalInertia(mass, inertia);
        if (!kinematic && !primary) inertia = btVector3(1, 1, 1) * mass;
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_friction = 0.6f;
        info.m_restitution = 0.0f;
        bp.body = std::make_unique<btRigidBody>(info);
        bp.body->setUserPointer(primary);
        int flags = bp.body->getCollisionFlags();
        if (kinematic) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            bp.body->setActivationState(DISABLE_DEACTIVATION);
        }
        bp.body->setCollisionFlags(flags);
        Transform& t = bp.rb->GetTransform();
        bp.pos = t.Position();
        bp.rot = t.Rotation();
        bp.scale = t.LossyScale();
        bp.body->setWorldTransform(btTransform(BQ(bp.rot), BV(bp.pos)));
        bp.body->setInterpolationWorldTransform(bp.body->getWorldTransform());
        if (!kinematic) {
            bp.body->setLinearVelocity(BV(keepV));
            bp.body->setAngularVelocity(BV(keepW));
        }
        ApplyDetection(bp);
        world.addRigidBody(bp.body.get(), -1, -1);
    }

    void ApplyDetection(BodyProxy& bp) {
        if (!bp.body) return;
        CollisionDetectionMode m = bp.rb->GetCollisionDetectionMode();
        if (m == CollisionDetectionMode::Discrete || !bp.primary) {
            bp.body->setCcdMotionThreshold(0);
            bp.body->setCcdSweptSphereRadius(0);
            return;
        }
        btVector3 mn, mx;
        bp.body->getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
        btVector3 e = (mx - mn) * 0.5f;
        float r = std::min(e.x(), std::min(e.y(), e.z()));
        bp.body->setCcdMotionThreshold(r * 0.5f);
        bp.body->setCcdSweptSphereRadius(r * 0.8f);
    }

    static BodyProxy* BodyOf(const Rigidbody* rb) { return rb ? static_cast<BodyProxy*>(rb->proxy_) : nullptr; }

    void Reconcile() {
        structureDirty = false;
        for (auto& cp : colliders) cp->attached = BodyOf(cp->c->AttachedRigidbody());
        for (auto& cp : colliders)
            if (cp->shapeDirty) BuildShape(*cp);
        for (auto& bp : bodies) {
            ColliderProxy* want = nullptr;
            for (auto& comp : bp->rb->Owner()->Components()) {
                auto* c = dynamic_cast<Collider*>(comp.get());
                if (!c || !c->proxy_ || c->IsTrigger()) continue;
                auto k = c->Kind();
                if (k != ColliderKind::Box && k != ColliderKind::Sphere && k != ColliderKind::Capsule) continue;
                auto* cp = static_cast<ColliderProxy*>(c->proxy_);
                if (!cp->shape) continue;
                want = cp;
                break;
            }
            if (want != bp->primary || bp->dirty || !bp->body) {
                if (bp->primary && bp->primary != want) {
                    bp->primary->primaryOf = nullptr;
                    bp->primary->offsetShape.reset();
                }
                BuildBody(*bp, want);
            }
        }
        for (auto& cp : colliders) EnsureOwn(*cp);
        lastStamp = ~0ull;
    }

    void Sync(bool force) {
        if (structureDirty) Reconcile();
        if (!force && Transform::ChangeStamp() == lastStamp) return;
        bool rescaled = false;
        for (auto& cp : colliders) {
            if (!cp->object || !cp->inWorld) continue;
            Transform& t = cp->c->GetTransform();
            Vector3 p = t.Position();
            Quaternion q = t.Rotation();
            if (!cp->IsCharacter() && !Same(t.LossyScale(), cp->scale)) {
                cp->shapeDirty = true;
                rescaled = true;
                continue;
            }
            if (Same(p, cp->pos) && Same(q, cp->rot)) continue;
            PlaceOwn(*cp);
            world.updateSingleAabb(cp->object.get());
        }
        for (auto& bp : bodies) {
            if (!bp->body) continue;
            Transform& t = bp->rb->GetTransform();
            if (bp->primary && !Same(t.LossyScale(), bp->scale)) {
                bp->primary->shapeDirty = true;
                rescaled = true;
                continue;
            }
            Vector3 p = t.Position();
            Quaternion q = t.Rotation();
            if (Same(p, bp->pos) && Same(q, bp->rot)) continue;
            bp->pos = p;
            bp->rot = q;
            btTransform tr(BQ(q), BV(p));
            bp->body->setWorldTransform(tr);
            bp->body->setInterpolationWorldTransform(tr);
            bp->body->activate(true);
            world.updateSingleAabb(bp->body.get());
        }
        if (rescaled) {
            Reconcile();
            Sync(true);
            return;
        }
        lastStamp = Transform::ChangeStamp();
    }

    // ---- filters shared by the queries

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

    QueryFilter MakeFilter(int mask, QueryTriggerInteraction q, const Collider* ignore) const {
        QueryFilter f;
        f.mask = mask;
        f.triggers = q == QueryTriggerInteraction::Collide ||
                     (q == QueryTriggerInteraction::UseGlobal && owner->QueriesHitTriggers());
        f.ignore = ignore;
        return f;
    }

    struct Candidate {
        ColliderProxy* p;
        float fraction;
        Vector3 point, normal;
        int triangle;
    };

    static void Keep(std::vector<Candidate>& list, const Candidate& c) {
        for (auto& e : list)
            if (e.p == c.p) {
                if (c.fraction < e.fraction) e = c;
                return;
            }
        list.push_back(c);
    }

    static RaycastHit ToHit(const Candidate& c, float length) {
        RaycastHit h;
        h.point = c.point;
        h.normal = c.normal;
        h.distance = c.fraction * length;
        h.triangleIndex = c.triangle;
        h.collider = c.p->c;
        h.transform = &c.p->c->GetTransform();
        h.rigidbody = c.p->attached ? c.p->attached->rb : nullptr;
        return h;
    }

    static void SortHits(std::vector<Candidate>& list) {
        std::sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
            if (a.fraction != b.fraction) return a.fraction < b.fraction;
            return a.p->id < b.p->id;
        });
    }

    // A cast's hit: every collider's nearest when all are wanted, else the nearest overall (ties by
    // instance id). Answers the fraction Bullet should keep casting to.
    static btScalar Offer(std::vector<Candidate>& hits, bool all, const Candidate& c, btScalar& closest,
                          btScalar fraction) {
        if (all) {
            Keep(hits, c);
            return closest;
        }
        if (hits.empty() || c.fraction < hits[0].fraction ||
            (c.fraction == hits[0].fraction && c.p->id < hits[0].p->id)) {
            hits.assign(1, c);
        }
        closest = fraction;
        return fraction;
    }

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

    // ---- contacts after a step

    bool TriggerPair(const ColliderProxy* t, const ColliderProxy* o) const {
        if (!o || o == t || !o->Live() || !o->Object()) return false;
        if (t->attached && t->attached == o->attached) return false;
        if (o->attached && !o->attached->rb->DetectCollisions()) return false;
        if (t->attached && !t->attached->rb->DetectCollisions()) return false;
        // as with solid contacts, one side must move under physics or be a character capsule
        bool movable = t->attached || o->attached || t->IsCharacter() || o->IsCharacter();
        if (!movable) return false;
        return owner->LayersCollide(t->c->Layer(), o->c->Layer());
    }

    void CollectContacts(std::map<Key, PairState>& solid, std::map<Key, PairState>& trig) {
        int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            auto* a = ProxyOf(m->getBody0());
            auto* b = ProxyOf(m->getBody1());
            if (!a || !b || !SolidPair(a, b)) continue;
            std::vector<ContactPoint> pts;
            for (int k = 0; k < m->getNumContacts(); ++k) {
                const btManifoldPoint& mp = m->getContactPoint(k);
                if (mp.getDistance() > kContactSlop) continue;
                ContactPoint c;
                c.point = EV((mp.getPositionWorldOnA() + mp.getPositionWorldOnB()) * 0.5f);
                c.normal = EV(mp.m_normalWorldOnB);
                c.separation = mp.getDistance();
                pts.push_back(c);
            }
            if (pts.empty()) continue;
            bool swap = a->id > b->id;
            if (swap) {
                std::swap(a, b);
                for (auto& c : pts) c.normal = -c.normal;
            }
            for (auto& c : pts) {
                c.thisCollider = a->c;
                c.otherCollider = b->c;
            }
            Vector3 va = a->attached ? a->attached->rb->Velocity() : Vector3::Zero();
            Vector3 vb = b->attached ? b->attached->rb->Velocity() : Vector3::Zero();
            auto& st = solid[{a->id, b->id}];
            st.a = a->c;
            st.b = b->c;
            st.relativeVelocity = vb - va;
            st.contacts.insert(st.contacts.end(), pts.begin(), pts.end());
        }
        for (auto& tp : colliders) {
            if (!tp->c->IsTrigger() || !tp->Live() || !tp->Object() || !tp->inWorld) continue;
            struct Cb : btCollisionWorld::ContactResultCallback {
                const Impl* impl;
                const ColliderProxy* t;
                std::vector<ColliderProxy*> found;
                bool needsCollision(btBroadphaseProxy* proxy) const override {
                    return impl->TriggerPair(t, ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject)));
                }
                btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                         const btCollisionObjectWrapper* w1, int, int) override {
                    if (cp.getDistance() > 0.0f) return 0;
                    const btCollisionObject* o =
                        w0->getCollisionObject() == t->Object() ? w1->getCollisionObject() : w0->getCollisionObject();
                    if (auto* p = ProxyOf(o); p && std::find(found.begin(), found.end(), p) == found.end())
                        found.push_back(p);
                    return 0;
                }
            } cb;
            cb.impl = this;
            cb.t = tp.get();
            world.contactTest(tp->Object(), cb);
            for (ColliderProxy* o : cb.found) {
                const ColliderProxy* a = tp.get();
                const ColliderProxy* b = o;
                if (a->id > b->id) std::swap(a, b);
                auto& st = trig[{a->id, b->id}];
                st.a = a->c;
                st.b = b->c;
            }
        }
    }

    static std::vector<ICollisionHandler*> HandlersFor(Collider* c) {
        std::vector<ICollisionHandler*> out;
        auto add = [&](SceneObject* o) {
            for (auto& comp : o->Components())
                if (auto* h = dynamic_cast<ICollisionHandler*>(comp.get()); h && comp->IsActiveAndEnabled())
                    if (std::find(out.begin(), out.end(), h) == out.end()) out.push_back(h);
        };
        add(c->Owner());
        if (Rigidbody* rb = c->AttachedRigidbody(); rb && rb->Owner() != c->Owner()) add(rb->Owner());
        return out;
    }

    static Collision MakeCollision(const PairState& st, bool forA) {
        Collision col;
        Collider* other = forA ? st.b.Get() : st.a.Get();
        col.collider = other;
        col.transform = &other->GetTransform();
        col.rigidbody = other->AttachedRigidbody();
        col.relativeVelocity = forA ? st.relativeVelocity : -st.relativeVelocity;
        for (const ContactPoint& c : st.contacts) {
            ContactPoint p = c;
            if (!forA) {
                p.normal = -c.normal;
                std::swap(p.thisCollider, p.otherCollider);
            }
            col.contacts.push_back(p);
        }
        return col;
    }

    void DeliverContacts() {
        std::map<Key, PairState> solid, trig;
        CollectContacts(solid, trig);
        struct Ev {
            int kind;  // 0 collision enter, 1 collision exit, 2 trigger enter, 3 trigger exit
            PairState st;
        };
        std::vector<Ev> events;
        for (auto& [k, st] : solid)
            if (!collisions.count(k)) events.push_back({0, st});
        for (auto& [k, st] : collisions)
            if (!solid.count(k) && st.a && st.b && st.a->IsActiveAndEnabled() && st.b->IsActiveAndEnabled()) {
                PairState ex = st;
                ex.contacts.clear();
                events.push_back({1, ex});
            }
        for (auto& [k, st] : trig)
            if (!triggers.count(k)) events.push_back({2, st});
        for (auto& [k, st] : triggers)
            if (!trig.count(k) && st.a && st.b && st.a->IsActiveAndEnabled() && st.b->IsActiveAndEnabled())
                events.push_back({3, st});
        collisions = std::move(solid);
        triggers = std::move(trig);
        for (Ev& e : events) {
            for (int side = 0; side < 2; ++side) {
                if (!e.st.a || !e.st.b) break;
                Collider* self = side == 0 ? e.st.a.Get() : e.st.b.Get();
                Collider* other = side == 0 ? e.st.b.Get() : e.st.a.Get();
                for (ICollisionHandler* h : HandlersFor(self)) {
                    if (!e.st.a || !e.st.b) break;
                    switch (e.kind) {
                        case 0: h->OnCollisionEnter(MakeCollision(e.st, side == 0)); break;
                        case 1: h->OnCollisionExit(MakeCollision(e.st, side == 0)); break;
                        case 2: h->OnTriggerEnter(*other); break;
                        default: h->OnTriggerExit(*other); break;
                    }
                }
            }
        }
    }

    // ---- bodies around a step

    void PreStep(float dt) {
        Vector3 g = owner->Gravity();
        for (auto& bp : bodies) {
            Rigidbody& rb = *bp->rb;
            btRigidBody* b = bp->body.get();
            if (!b) continue;
            if (rb.IsKinematic()) {
                if (rb.hasMovePosition_ || rb.hasMoveRotation_) {
                    btTransform tr = b->getWorldTransform();
                    btVector3 oldP = tr.getOrigin();
                    if (rb.hasMovePosition_) tr.setOrigin(BV(rb.movePosition_));
                    if (rb.hasMoveRotation_) tr.setRotation(BQ(rb.moveRotation_));
                    b->setInterpolationLinearVelocity((tr.getOrigin() - oldP) / dt);
                    b->setWorldTransform(tr);
                    world.updateSingleAabb(b);
                }
                rb.force_ = rb.torque_ = Vector3::Zero();
                continue;
            }
            if (rb.hasMovePosition_ || rb.hasMoveRotation_) {
                btTransform tr = b->getWorldTransform();
                if (rb.hasMovePosition_) tr.setOrigin(BV(rb.movePosition_));
                if (rb.hasMoveRotation_) tr.setRotation(BQ(rb.moveRotation_));
                b->setWorldTransform(tr);
                b->setInterpolationWorldTransform(tr);
                world.updateSingleAabb(b);
            }
            float m = std::max(rb.Mass(), 1e-6f);
            Vector3 v = rb.velocity_ + rb.force_ * (dt / m);
            btVector3 w = BV(rb.angularVelocity_) + b->getInvInertiaTensorWorld() * BV(rb.torque_) * dt;
            v *= std::max(0.0f, 1.0f - rb.Drag() * dt);
            w *= std::max(0.0f, 1.0f - rb.AngularDrag() * dt);
            btVector3 bv = BV(v);
            if (rb.wake_ || bv != b->getLinearVelocity() || w != b->getAngularVelocity()) b->activate(true);
            b->setLinearVelocity(bv);
            b->setAngularVelocity(w);
            b->setGravity(rb.UseGravity() ? BV(g) : btVector3(0, 0, 0));
            rb.force_ = rb.torque_ = Vector3::Zero();
            rb.wake_ = false;
        }
    }

    void PostStep() {
        for (auto& bp : bodies) {
            Rigidbody& rb = *bp->rb;
            btRigidBody* b = bp->body.get();
            if (!b) continue;
            bool moved = !rb.IsKinematic() || rb.hasMovePosition_ || rb.hasMoveRotation_;
            rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
            if (!rb.IsKinematic()) {
                rb.velocity_ = EV(b->getLinearVelocity());
                rb.angularVelocity_ = EV(b->getAngularVelocity());
            }
            if (!moved) continue;
            const btTransform& tr = b->getWorldTransform();
            Transform& t = rb.GetTransform();
            t.SetPosition(EV(tr.getOrigin()));
            t.SetRotation(EQ(tr.getRotation()));
            bp->pos = t.Position();
            bp->rot = t.Rotation();
            if (!Same(bp->pos, EV(tr.getOrigin())) || !Same(bp->rot, EQ(tr.getRotation()))) {
                // the transform rounds differently (under a parent): keep the body where the transform says
                btTransform back(BQ(bp->rot), BV(bp->pos));
                b->setWorldTransform(back);
                b->setInterpolationWorldTransform(back);
            }
        }
    }
};

// ---------------------------------------------------------------- world

PhysicsWorld& PhysicsWorld::Get() {
    Runtime& rt = Runtime::Current();
    auto& worlds = Worlds();
    auto it = worlds.find(&rt);
    if (it != worlds.end()) return *it->second;
    auto w = std::make_unique<PhysicsWorld>(rt);
    PhysicsWorld& ref = *w;
    worlds.emplace(&rt, std::move(w));
    Runtime* key = &rt;
    rt.AddTeardownListener([key] { Worlds().erase(key); });
    rt.AddPhaseHandler(FramePhase::PhysicsSimulate, [key] {
        auto found = Worlds().find(key);
        if (found != Worlds().end()) found->second->Step(key->Time().fixedDeltaTime);
    });
    return ref;
}

PhysicsWorld* PhysicsWorld::Find() {
    if (!Runtime::HasCurrent()) return nullptr;
    auto it = Worlds().find(&Runtime::Current());
    return it == Worlds().end() ? nullptr : it->second.get();
}

PhysicsWorld::PhysicsWorld(Runtime& runtime) : impl_(std::make_unique<Impl>()), runtime_(runtime) {
    impl_->owner = this;
    for (auto& row : layerMatrix_) row = ~0u;
    impl_->world.setGravity(BV(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& cp : impl_->colliders) cp->c->proxy_ = nullptr;
    for (auto& bp : impl_->bodies) bp->rb->proxy_ = nullptr;
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    if (!Finite(g)) {
        Debug::LogError("Physics gravity must be finite: " + g.ToString());
        return;
    }
    gravity_ = g;
    impl_->world.setGravity(BV(g));
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogError("Layer numbers must be between 0 and 31: " + std::to_string(a) + ", " + std::to_string(b));
        return;
    }
    if (ignore) {
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    } else {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const { return (layerMatrix_[a & 31] >> (b & 31)) & 1u; }

void PhysicsWorld::SyncTransforms() { impl_->Sync(false); }

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    impl_->Sync(false);
    impl_->PreStep(dt);
    impl_->world.stepSimulation(dt, 0, dt);
    impl_->PostStep();
    impl_->Sync(true);
    impl_->DeliverContacts();
}

void PhysicsWorld::Register(Collider* c) {
    if (c->proxy_) return;
    auto cp = std::make_unique<ColliderProxy>();
    cp->impl = impl_.get();
    cp->c = c;
    cp->id = c->GetInstanceID();
    c->proxy_ = cp.get();
    impl_->colliders.push_back(std::move(cp));
    impl_->structureDirty = true;
}

void PhysicsWorld::Unregister(Collider* c) {
    auto* cp = static_cast<ColliderProxy*>(c->proxy_);
    if (!cp) return;
    if (cp->primaryOf) {
        BodyProxy* bp = cp->primaryOf;
        impl_->RemoveBody(*bp);
        bp->dirty = true;
    }
    impl_->RemoveOwn(*cp);
    for (auto& bp : impl_->bodies)
        if (bp->primary == cp) bp->primary = nullptr;
    c->proxy_ = nullptr;
    std::erase_if(impl_->colliders, [&](const auto& p) { return p.get() == cp; });
    impl_->structureDirty = true;
}

void PhysicsWorld::ShapeChanged(Collider* c) {
    if (auto* cp = static_cast<ColliderProxy*>(c->proxy_)) {
        cp->shapeDirty = true;
        // trigger flag changes switch object flags and primaries
        impl_->RemoveOwn(*cp);
        if (cp->primaryOf) cp->primaryOf->dirty = true;
        impl_->structureDirty = true;
    }
}

void PhysicsWorld::Register(Rigidbody* rb) {
    if (rb->proxy_) return;
    auto bp = std::make_unique<BodyProxy>();
    bp->rb = rb;
    bp->id = rb->GetInstanceID();
    rb->proxy_ = bp.get();
    impl_->bodies.push_back(std::move(bp));
    impl_->structureDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody* rb) {
    auto* bp = static_cast<BodyProxy*>(rb->proxy_);
    if (!bp) return;
    impl_->RemoveBody(*bp);
    for (auto& cp : impl_->colliders) {
        if (cp->attached == bp) {
            cp->attached = nullptr;
            impl_->RemoveOwn(*cp);  // re-added as a static object
        }
    }
    rb->proxy_ = nullptr;
    std::erase_if(impl_->bodies, [&](const auto& p) { return p.get() == bp; });
    impl_->structureDirty = true;
}

void PhysicsWorld::BodyChanged(Rigidbody* rb) {
    if (auto* bp = static_cast<BodyProxy*>(rb->proxy_)) {
        bp->dirty = true;
        impl_->structureDirty = true;
    }
}

bool PhysicsWorld::IsSleeping(const Rigidbody* rb) const {
    auto* bp = static_cast<const BodyProxy*>(rb->proxy_);
    return bp && bp->body && !bp->body->isActive();
}

// ---------------------------------------------------------------- queries

static bool BadQuery(const Vector3& origin, const Vector3& direction, float maxDistance) {
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
        Debug::LogWarning("Physics query ignored: origin, direction and distance must be finite");
        return true;
    }
    return direction.SqrMagnitude() < 1e-12f || maxDistance <= 0.0f;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction q, RaycastHit* nearest, std::vector<RaycastHit>* all) {
    if (BadQuery(origin, direction, maxDistance)) return false;
    impl_->Sync(false);
    float len = std::min(maxDistance, Physics::MaxQueryDistance);
    Impl::RayCb cb;
    cb.f = impl_->MakeFilter(layerMask, q, nullptr);
    cb.all = all != nullptr;
    cb.from = BV(origin);
    cb.to = BV(origin + direction.Normalized() * len);
    impl_->world.rayTest(cb.from, cb.to, cb);
    if (all) {
        Impl::SortHits(cb.hits);
        for (auto& c : cb.hits) all->push_back(Impl::ToHit(c, len));
    }
    if (cb.hits.empty()) return false;
    if (nearest) *nearest = Impl::ToHit(cb.hits.front(), len);
    return true;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              int layerMask, QueryTriggerInteraction q, RaycastHit* nearest,
                              std::vector<RaycastHit>* all) {
    if (BadQuery(origin, direction, maxDistance)) return false;
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        Debug::LogWarning("Sphere cast ignored: the radius must be positive and finite");
        return false;
    }
    impl_->Sync(false);
    float len = std::min(maxDistance, Physics::MaxQueryDistance);
    btSphereShape sphere(radius);
    Impl::SweepCb cb;
    cb.f = impl_->MakeFilter(layerMask, q, nullptr);
    cb.all = all != nullptr;
    btTransform from(btQuaternion::getIdentity(), BV(origin));
    btTransform to(btQuaternion::getIdentity(), BV(origin + direction.Normalized() * len));
    impl_->world.convexSweepTest(&sphere, from, to, cb);
    if (all) {
        Impl::SortHits(cb.hits);
        for (auto& c : cb.hits) all->push_back(Impl::ToHit(c, len));
    }
    if (cb.hits.empty()) return false;
    if (nearest) *nearest = Impl::ToHit(cb.hits.front(), len);
    return true;
}

std::vector<Collider*> PhysicsWorld::Overlap(Volume kind, const Vector3& center, const Vector3& size,
                                             const Quaternion& rot, int layerMask, QueryTriggerInteraction q,
                                             const Collider* ignore) {
    std::vector<Collider*> out;
    if (!Finite(center) || !Finite(size)) {
        Debug::LogWarning("Overlap query ignored: centre and size must be finite");
        return out;
    }
    impl_->Sync(false);
    std::unique_ptr<btConvexShape> shape;
    btTransform tr(BQ(rot.Normalized()), BV(center));
    switch (kind) {
        case Volume::Sphere:
            if (!(size.x >= 0.0f)) return out;
            shape = std::make_unique<btSphereShape>(std::max(size.x, 1e-5f));
            break;
        case Volume::Box: {
            Vector3 h = AbsV(size);
            shape = std::make_unique<btBoxShape>(
                btVector3(std::max(h.x, 1e-5f), std::max(h.y, 1e-5f), std::max(h.z, 1e-5f)));
            shape->setMargin(0.0f);
            break;
        }
        case Volume::Capsule: {
            // size.x radius, size.y full segment length; rot turns +y onto the segment
            shape = std::make_unique<btCapsuleShape>(std::max(size.x, 1e-5f), std::max(size.y, 0.0f));
            break;
        }
    }
    btCollisionObject probe;
    probe.setCollisionShape(shape.get());
    probe.setWorldTransform(tr);
    Impl::ContactCb cb;
    cb.f = impl_->MakeFilter(layerMask, q, ignore);
    cb.query = &probe;
    impl_->world.contactTest(&probe, cb);
    std::sort(cb.found.begin(), cb.found.end(), [](auto* a, auto* b) { return a->id < b->id; });
    for (auto* p : cb.found) out.push_back(p->c);
    return out;
}

// ---------------------------------------------------------------- the character capsule

CollisionFlags PhysicsWorld::MoveCharacter(CharacterController& cc, const Vector3& motion) {
    impl_->Sync(false);
    auto* cp = static_cast<ColliderProxy*>(cc.proxy_);
    cc.hits_.clear();
    if (!cp || !cp->object || !cp->inWorld) return CollisionFlags::None;
    auto* capsule = static_cast<btConvexShape*>(cp->shape.get());
    Transform& t = cc.GetTransform();
    const Vector3 start = t.Position() + cc.Center();
    Vector3 pos = start;
    const float skin = std::max(cc.SkinWidth(), 1e-3f);
    const float cosSlope = std::cos(std::clamp(cc.SlopeLimit(), 0.0f, 90.0f) * Mathf::Deg2Rad);
    CollisionFlags flags = CollisionFlags::None;

    Impl::QueryFilter base;
    base.mask = -1;
    base.triggers = false;
    base.self = cp->object.get();
    const int layer = cc.Layer();

    auto place = [&](const Vector3& p) {
        cp->object->setWorldTransform(btTransform(btQuaternion::getIdentity(), BV(p)));
        impl_->world.updateSingleAabb(cp->object.get());
    };
    auto record = [&](const Impl::Candidate& c, const Vector3& dir, float length) {
        ControllerColliderHit h;
        h.controller = &cc;
        h.collider = c.p->c;
        h.rigidbody = c.p->attached ? c.p->attached->rb : nullptr;
        h.transform = &c.p->c->GetTransform();
        h.point = c.point;
        h.normal = c.normal;
        h.moveDirection = dir;
        h.moveLength = length;
        cc.hits_.push_back(h);
    };
    struct CharFilter : Impl::SweepCb {
        const PhysicsWorld* w;
        int layer;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (!f.Accept(o)) return false;
            return w->LayersCollide(layer, ProxyOf(o)->c->Layer());
        }
    };
    // Sweeps the capsule by `delta` (plus the skin); returns the nearest hit.
    auto sweep = [&](const Vector3& from, const Vector3& delta, Impl::Candidate& hit, float& length) {
        length = delta.Magnitude();
        if (length < 1e-6f) return false;
        Vector3 dir = delta / length;
        CharFilter cb;
        cb.f = base;
        cb.w = this;
        cb.layer = layer;
        cb.skipStartOverlaps = false;
        float total = length + skin;
        impl_->world.convexSweepTest(capsule, btTransform(btQuaternion::getIdentity(), BV(from)),
                                     btTransform(btQuaternion::getIdentity(), BV(from + dir * total)), cb);
        if (cb.hits.empty()) return false;
        hit = cb.hits.front();
        hit.fraction *= total;  // now a distance
        return true;
    };
    // Pushes the capsule out of anything it starts inside (a direct position write may put it there).
    for (int i = 0; i < 4; ++i) {
        place(pos);
        Impl::ContactCb cb;
        cb.f = base;
        cb.query = cp->object.get();
        cb.collectPush = true;
        impl_->world.contactTest(cp->object.get(), cb);
        if (cb.pushCount == 0 || cb.push.length2() < 1e-10f) break;
        pos += EV(cb.push) * (1.0f / static_cast<float>(cb.pushCount)) * 1.05f;
    }

    Vector3 horizontal(motion.x, 0.0f, motion.z);
    const float up = std::max(motion.y, 0.0f);
    const float down = std::max(-motion.y, 0.0f);
    const float stepUp = horizontal.SqrMagnitude() > 1e-12f ? std::max(cc.StepOffset(), 0.0f) : 0.0f;

    // 1. up: the upward part of the motion, plus the step offset when walking
    float lifted = 0.0f;
    if (up + stepUp > 0.0f) {
        Impl::Candidate hit{};
        float len = 0;
        Vector3 delta(0, up + stepUp, 0);
        if (sweep(pos, delta, hit, len)) {
            lifted = std::max(0.0f, hit.fraction - skin);
            if (up > 0.0f && lifted < up + 1e-5f) {
                flags |= CollisionFlags::Above;
                record(hit, Vector3::Up(), up);
            }
        } else {
            lifted = up + stepUp;
        }
        pos.y += lifted;
    }
    const float stepGained = std::max(0.0f, lifted - up);

    // 2. sideways, sliding along what blocks
    Vector3 remaining = horizontal;
    for (int i = 0; i < 4 && remaining.SqrMagnitude() > 1e-12f; ++i) {
        Impl::Candidate hit{};
        float len = 0;
        if (!sweep(pos, remaining, hit, len)) {
            pos += remaining;
            break;
        }
        Vector3 dir = remaining / len;
        float travel = std::min(len, std::max(0.0f, hit.fraction - skin));
        pos += dir * travel;
        Vector3 left = dir * (len - travel);
        const Vector3& n = hit.normal;
        if (n.y >= cosSlope) {
            // walkable slope or a step edge: follow it
            left = Vector3::ProjectOnPlane(left, n);
        } else if (n.y <= -cosSlope) {
            flags |= CollisionFlags::Above;
            left = Vector3::ProjectOnPlane(left, n);
            left.y = std::min(left.y, 0.0f);
        } else {
            flags |= CollisionFlags::Sides;
            Vector3 nh = Vector3(n.x, 0.0f, n.z).Normalized();
            left = left - nh * Vector3::Dot(left, nh);
            left.y = 0.0f;
        }
        record(hit, dir, len);
        if (Vector3::Dot(left, horizontal) <= 0.0f) break;
        remaining = left;
    }

    // 3. down: the downward part of the motion, plus what the step offset lifted
    float drop = down + stepGained;
    if (drop > 0.0f) {
        Impl::Candidate hit{};
        float len = 0;
        if (sweep(pos, Vector3(0, -drop, 0), hit, len)) {
            pos.y -= std::max(0.0f, std::min(drop, hit.fraction - skin));
            if (hit.normal.y > 0.0f)
                flags |= CollisionFlags::Below;
            else
                flags |= CollisionFlags::Sides;
            record(hit, Vector3::Down(), drop);
        } else {
            pos.y -= drop;
        }
    }

    place(pos);
    cp->pos = pos - cc.Center();
    t.SetPosition(pos - cc.Center());
    cp->pos = t.Position();
    cp->rot = t.Rotation();
    float dt = runtime_.Time().inPhysicsStep ? runtime_.Time().fixedDeltaTime : runtime_.Time().deltaTime;
    cc.velocity_ = dt > 0.0f ? (pos - start) / dt : Vector3::Zero();
    cc.flags_ = flags;
    return flags;
}

}  // namespace Engine
