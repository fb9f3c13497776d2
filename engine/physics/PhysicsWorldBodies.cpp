// Colliders' shapes and own objects, bodies, and keeping both in step with the transforms.
#include "engine/physics/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace Engine {

// Keeps a Bullet world in step with colliders, rigidbodies and transforms. Registration and change
// calls mark proxies and structureDirty; Reconcile then rebuilds shapes, picks at most one primary
// collider per body and gives other colliders objects of their own. Sync runs that when needed and
// carries transform edits into Bullet, while PreStep feeds in moves, forces and velocities and
// PostStep copies the result back. A collider is represented by its body or by its own object, and
// primaryOf tells which. Poses stored in the proxies are the last ones both sides agreed on, so a
// difference means an outside write.
void PhysicsWorld::Impl::RemoveOwn(ColliderProxy& cp) {
    if (cp.object && cp.inWorld) world.removeCollisionObject(cp.object.get());
    cp.inWorld = false;
}

// Clears both ends of the body-primary link, so EnsureOwn can later give the collider its own
// object. It may be called with no body built, and Reconcile builds a new one whenever body is
// null.
void PhysicsWorld::Impl::RemoveBody(BodyProxy& bp) {
    if (bp.body) world.removeRigidBody(bp.body.get());
    bp.body.reset();
    if (bp.primary) bp.primary->primaryOf = nullptr;
    bp.primary = nullptr;
}

// Bakes the world scale into a new shape, since Bullet's transforms carry none. A mesh without
// triangles or a terrain with fewer than two samples on a side leaves shape null, which EnsureOwn
// and Reconcile treat as having no collision.
void PhysicsWorld::Impl::BuildShape(ColliderProxy& cp) {
    // The shape goes before meshArray because a mesh shape reads its triangles through that array.
    cp.shape.reset();
    cp.offsetShape.reset();
    cp.meshArray.reset();
    cp.shapeDirty = false;
    Transform& t = cp.c->GetTransform();
    Vector3 s = AbsV(t.LossyScale());
    // The signed scale is kept: SyncCollider compares against it to notice rescaling, and a
    // mirrored axis must also mirror the centre offset. Sizes use the absolute scale s instead.
    cp.scale = t.LossyScale();
    float maxS = std::max(s.x, std::max(s.y, s.z));
    cp.localCenter = Vector3::Zero();
    switch (cp.c->Kind()) {
        case ColliderKind::Box: {
            auto* b = static_cast<BoxCollider*>(cp.c);
            // Bullet wants half extents: a size of 2 under a scale of 3 gives 2 * 3 * 0.5 = 3. The
            // floor of 1e-4 below keeps a flat box from having zero thickness.
            Vector3 h = Vector3::Scale(AbsV(b->Size()), s) * 0.5f;
            cp.shape = std::make_unique<btBoxShape>(
                btVector3(std::max(h.x, 1e-4f), std::max(h.y, 1e-4f), std::max(h.z, 1e-4f)));
            cp.localCenter = Vector3::Scale(b->Center(), cp.scale);
            break;
        }
        case ColliderKind::Sphere: {
            auto* sp = static_cast<SphereCollider*>(cp.c);
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 under scale
            // (1, 3, 2) becomes 1.5.
            cp.shape = std::make_unique<btSphereShape>(std::max(std::fabs(sp->Radius()) * maxS, 1e-4f));
            cp.localCenter = Vector3::Scale(sp->Center(), cp.scale);
            break;
        }
        case ColliderKind::Capsule: {
            auto* cap = static_cast<CapsuleCollider*>(cp.c);
            float r = std::max(cap->WorldRadius(), 1e-4f);
            float axisS = cap->Direction() == 0 ? s.x : (cap->Direction() == 2 ? s.z : s.y);
            // Bullet's capsule height leaves out the two caps. A height of 2 with radius 0.5 and
            // scale 1 gives 2 - 1 = 1; a capsule shorter than its diameter is clamped to 0 and
            // acts as a sphere.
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
        // The character capsule ignores the transform's scale and leaves localCenter at zero,
        // because ColliderPose adds the controller's centre itself.
        case ColliderKind::Character: {
            auto* cc = static_cast<CharacterController*>(cp.c);
            float r = std::max(cc->Radius(), 1e-3f);
            cp.shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, cc->Height() - 2.0f * r));
            break;
        }
        case ColliderKind::Mesh: {
            auto* m = static_cast<MeshCollider*>(cp.c);
            if (m->Triangles().empty()) break;
            // Bullet keeps pointers into meshVerts and meshIdx rather than copying them, so both
            // must stay unchanged in the proxy for as long as the shape lives.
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
            // The heightfield reads this buffer in place, hence the proxy's own copy of the
            // heights.
            cp.heights = tc->Heights();
            auto hf = std::make_unique<btHeightfieldTerrainShape>(tc->CountX(), tc->CountZ(), cp.heights.data(),
                                                                  tc->MinHeight(), tc->MaxHeight(), 1, false);
            // Samples lie one unit apart before scaling, and n samples span n - 1 cells. With
            // SizeX 100, CountX 51 and scale 2 the spacing is 100 / 50 * 2 = 4.
            hf->setLocalScaling(btVector3(tc->SizeX() / static_cast<float>(tc->CountX() - 1) * s.x, s.y,
                                          tc->SizeZ() / static_cast<float>(tc->CountZ() - 1) * s.z));
            cp.shape = std::move(hf);
            // Bullet centres a heightfield on the middle of its grid and of its height range, so
            // the offset moves that middle to where the terrain's corner-based layout needs it.
            cp.localCenter = Vector3::Scale(
                {tc->SizeX() * 0.5f, (tc->MinHeight() + tc->MaxHeight()) * 0.5f, tc->SizeZ() * 0.5f}, cp.scale);
            break;
        }
    }
    // The body still refers to the old shape, so it has to be rebuilt. This relies on attached
    // being current, which is why Reconcile refreshes it first.
    if (cp.attached && cp.attached->primary == &cp) cp.attached->dirty = true;
}

// Gives the world pose of the shape's centre. A character stays upright whatever its transform's
// rotation, and its centre is added unrotated and unscaled.
void PhysicsWorld::Impl::ColliderPose(const ColliderProxy& cp, Vector3& p, Quaternion& q) const {
    Transform& t = cp.c->GetTransform();
    if (cp.IsCharacter()) {
        p = t.Position() + static_cast<CharacterController*>(cp.c)->Center();
        q = Quaternion::Identity();
        return;
    }
    q = t.Rotation();
    p = t.Position() + q * cp.localCenter;
}

void PhysicsWorld::Impl::PlaceOwn(ColliderProxy& cp) {
    Vector3 p;
    Quaternion q;
    ColliderPose(cp, p, q);
    cp.object->setWorldTransform(btTransform(BQ(q), BV(p)));
    // Stores the transform's own position, not the shape's centre, because SyncCollider compares
    // against the transform.
    cp.pos = cp.c->GetTransform().Position();
    cp.rot = cp.c->GetTransform().Rotation();
}

// Puts a collider's own object in the world, or takes it out when a body already carries the shape
// or there is no shape. Flags are worked out only while adding, so a change that affects them must
// call RemoveOwn first to get past the early return.
void PhysicsWorld::Impl::EnsureOwn(ColliderProxy& cp) {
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
    // The object is out of the world while its shape and flags change, and PlaceOwn runs before
    // the add so that it enters the broadphase at the right place.
    cp.object->setCollisionShape(cp.shape.get());
    int flags = cp.object->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Colliders that follow a body and character capsules are moved from outside the solver, hence
    // kinematic rather than static.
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

// Replaces the Bullet body entirely. Mass, shape and kinematic state are fixed here, and the
// velocities come from the Rigidbody, so a moving body carries on after a rebuild.
void PhysicsWorld::Impl::BuildBody(BodyProxy& bp, ColliderProxy* primary) {
    Vector3 keepV = bp.rb->velocity_, keepW = bp.rb->angularVelocity_;
    RemoveBody(bp);
    bp.dirty = false;
    bp.primary = primary;
    btCollisionShape* shape = nullptr;
    if (primary) {
        // From here the body stands for this collider; its own object leaves the world so the
        // shape is not present twice.
        primary->primaryOf = &bp;
        RemoveOwn(*primary);
        shape = primary->shape.get();
        // The body's origin must stay at the transform's position, so an off-centre shape is
        // wrapped in a compound that shifts it. The compound does not own its child; the proxy
        // holds both.
        if (primary->localCenter.SqrMagnitude() > 0.0f) {
            primary->offsetShape = std::make_unique<btCompoundShape>(false, 1);
            primary->offsetShape->addChildShape(btTransform(btQuaternion::getIdentity(), BV(primary->localCenter)),
                                                primary->shape.get());
            shape = primary->offsetShape.get();
        }
    } else {
        // A body without a usable collider still has to move, and this placeholder shape is kept
        // for later rebuilds.
        if (!bp.empty) bp.empty = std::make_unique<btEmptyShape>();
        shape = bp.empty.get();
    }
    bool kinematic = bp.rb->IsKinematic();
    // Mass 0 is Bullet's mark for a body that forces do not move; a dynamic body gets at least
    // 1e-6 so that it is not taken for one.
    float mass = kinematic ? 0.0f : std::max(bp.rb->Mass(), 1e-6f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic && primary) shape->calculateLocalInertia(mass, inertia);
    // The empty shape has no extent to derive inertia from. Using the mass on each axis, (2, 2, 2)
    // for mass 2, lets torque still turn the body, whereas zero would lock its rotation.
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

// Sets continuous detection from the shape's bounds. Zero switches it off, as for discrete mode or
// a body without a primary.
void PhysicsWorld::Impl::ApplyDetection(BodyProxy& bp) {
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
    // The thinnest half extent decides, as it is the easiest to tunnel through. A centred sphere
    // of radius 0.5 gives a threshold of 0.25 and a swept radius of 0.4, which stays inside the
    // shape.
    float r = std::min(e.x(), std::min(e.y(), e.z()));
    bp.body->setCcdMotionThreshold(r * 0.5f);
    bp.body->setCcdSweptSphereRadius(r * 0.8f);
}

// The order matters: attachments first because BuildShape marks the attached body dirty, shapes
// next because a primary needs one, then bodies, and own objects last because EnsureOwn depends on
// the primaryOf links the bodies have set.
void PhysicsWorld::Impl::Reconcile() {
    structureDirty = false;
    for (auto& cp : colliders) cp->attached = BodyOf(cp->c->AttachedRigidbody());
    for (auto& cp : colliders)
        if (cp->shapeDirty) BuildShape(*cp);
    for (auto& bp : bodies) {
        ColliderProxy* want = nullptr;
        // The first registered, non-trigger box, sphere or capsule on the body's own object
        // becomes primary, so component order matters. Other colliders, including those on child
        // objects, follow the body through their own objects.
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
                // Without this link the former primary gets its own object again in the EnsureOwn
                // pass below.
                bp->primary->primaryOf = nullptr;
                bp->primary->offsetShape.reset();
            }
            BuildBody(*bp, want);
        }
    }
    for (auto& cp : colliders) EnsureOwn(*cp);
    fullSync = true;
}

// Returns false only when the scale changed and the shape must be rebuilt; the caller then has to
// run Reconcile. A collider without its own object in the world has nothing to place and counts as
// done.
bool PhysicsWorld::Impl::SyncCollider(ColliderProxy& cp) {
    if (!cp.object || !cp.inWorld) return true;
    ++placementsChecked;
    Transform& t = cp.c->GetTransform();
    Vector3 p = t.Position();
    Quaternion q = t.Rotation();
    if (!cp.IsCharacter() && !Same(t.LossyScale(), cp.scale)) {
        cp.shapeDirty = true;
        return false;
    }
    if (Same(p, cp.pos) && Same(q, cp.rot)) return true;
    PlaceOwn(cp);
    // Moving an object does not refresh its broadphase bounds, and queries made before the next
    // step would still look at the old place.
    world.updateSingleAabb(cp.object.get());
    return true;
}

// Treats a transform that differs from the stored pose as a teleport. Scale matters only with a
// primary, since the empty shape has no size.
bool PhysicsWorld::Impl::SyncBody(BodyProxy& bp) {
    if (!bp.body) return true;
    ++placementsChecked;
    Transform& t = bp.rb->GetTransform();
    if (bp.primary && !Same(t.LossyScale(), bp.scale)) {
        bp.primary->shapeDirty = true;
        return false;
    }
    Vector3 p = t.Position();
    Quaternion q = t.Rotation();
    if (Same(p, bp.pos) && Same(q, bp.rot)) return true;
    bp.pos = p;
    bp.rot = q;
    btTransform tr(BQ(q), BV(p));
    bp.body->setWorldTransform(tr);
    // The interpolation pose moves too, so the jump is not read as motion, and activate wakes a
    // sleeping body that was put somewhere new.
    bp.body->setInterpolationWorldTransform(tr);
    bp.body->activate(true);
    world.updateSingleAabb(bp.body.get());
    return true;
}

// Brings Bullet up to date before queries or a step. A full pass checks every proxy; otherwise
// only followers of transforms reported as moved are checked.
void PhysicsWorld::Impl::Sync(bool force) {
    if (structureDirty) Reconcile();
    bool rescaled = false;
    if (force || fullSync) {
        fullSync = false;
        moved.Clear();
        // The |= form still calls the function once rescaled is true, so no proxy is skipped.
        for (auto& cp : colliders) rescaled |= !SyncCollider(*cp);
        for (auto& bp : bodies) rescaled |= !SyncBody(*bp);
    } else {
        if (moved.Empty()) return;
        movedScratch.clear();
        followersScratch.clear();
        moved.Take(movedScratch);
        // Unfollow drops the map entry but does not stop the watch, so a moved transform may have
        // no followers left.
        for (Transform* t : movedScratch)
            if (auto it = followers.find(t); it != followers.end()) followersScratch.push_back(&it->second);
        // colliders first, then bodies, as a full pass does
        for (Followers* f : followersScratch)
            for (ColliderProxy* cp : f->colliders) rescaled |= !SyncCollider(*cp);
        for (Followers* f : followersScratch)
            for (BodyProxy* bp : f->bodies) rescaled |= !SyncBody(*bp);
    }
    // Reconcile rebuilds the marked shapes and records the new scales, so the repeated full pass
    // finds them equal and the recursion ends.
    if (rescaled) {
        Reconcile();
        Sync(true);
    }
}

// Either proxy may be null; one transform can carry several colliders and a body, which share a
// single entry.
void PhysicsWorld::Impl::Follow(Transform& t, ColliderProxy* cp, BodyProxy* bp) {
    Followers& f = followers[&t];
    if (cp) f.colliders.push_back(cp);
    if (bp) f.bodies.push_back(bp);
    moved.Watch(t);
}

void PhysicsWorld::Impl::Unfollow(const Transform* t, const ColliderProxy* cp, const BodyProxy* bp) {
    auto it = followers.find(t);
    if (it == followers.end()) return;
    std::erase(it->second.colliders, cp);
    std::erase(it->second.bodies, bp);
    if (it->second.colliders.empty() && it->second.bodies.empty()) followers.erase(it);
}

// Hands each body's pending moves, forces and velocities to Bullet, then clears the forces so they
// act for one step only.
void PhysicsWorld::Impl::PreStep(float dt) {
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
                // The speed comes from the distance covered: 0.1 units in a dt of 0.02 gives 5
                // units per second.
                b->setInterpolationLinearVelocity((tr.getOrigin() - oldP) / dt);
                b->setWorldTransform(tr);
                world.updateSingleAabb(b);
            }
            // Forces on a kinematic body are dropped; kept, they would pile up and hit at once
            // when it turned dynamic.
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
        // Force is integrated here, not by Bullet: a force of 10 on mass 2 over 0.02 s adds 0.1 to
        // the velocity.
        Vector3 v = rb.velocity_ + rb.force_ * (dt / m);
        btVector3 w = BV(rb.angularVelocity_) + b->getInvInertiaTensorWorld() * BV(rb.torque_) * dt;
        // Clamped because drag * dt may pass 1: with drag 60 and dt 0.02 the factor would be -0.2
        // and reverse the motion.
        v *= std::max(0.0f, 1.0f - rb.Drag() * dt);
        w *= std::max(0.0f, 1.0f - rb.AngularDrag() * dt);
        btVector3 bv = BV(v);
        // Waking only on a real change lets a resting body fall asleep; setting velocities alone
        // does not wake it.
        if (rb.wake_ || bv != b->getLinearVelocity() || w != b->getAngularVelocity()) b->activate(true);
        b->setLinearVelocity(bv);
        b->setAngularVelocity(w);
        b->setGravity(rb.UseGravity() ? BV(g) : btVector3(0, 0, 0));
        rb.force_ = rb.torque_ = Vector3::Zero();
        rb.wake_ = false;
    }
}

void PhysicsWorld::Impl::PostStep() {
    for (auto& bp : bodies) {
        Rigidbody& rb = *bp->rb;
        btRigidBody* b = bp->body.get();
        if (!b) continue;
        // Read before the move flags are cleared on the next line. A kinematic body that was not
        // moved keeps its transform untouched.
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
        // Read back from the transform so that the next SyncBody does not take the step's own
        // result for an outside write.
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

// The world owns the proxy and the collider only points at it. Nothing is built yet:
// structureDirty leaves that to the next Sync, and registering twice does nothing.
void PhysicsWorld::Register(Collider* c) {
    if (c->proxy_) return;
    auto cp = std::make_unique<ColliderProxy>();
    cp->impl = impl_.get();
    cp->c = c;
    cp->t = &c->GetTransform();
    cp->id = c->GetInstanceID();
    c->proxy_ = cp.get();
    impl_->Follow(c->GetTransform(), cp.get(), nullptr);
    impl_->colliders.push_back(std::move(cp));
    impl_->structureDirty = true;
}

void PhysicsWorld::Unregister(Collider* c) {
    auto* cp = static_cast<ColliderProxy*>(c->proxy_);
    if (!cp) return;
    // The body uses a shape owned by this proxy, so it must go before the proxy is freed;
    // Reconcile then builds it again with another primary or none.
    if (cp->primaryOf) {
        BodyProxy* bp = cp->primaryOf;
        impl_->RemoveBody(*bp);
        bp->dirty = true;
    }
    impl_->RemoveOwn(*cp);
    for (auto& bp : impl_->bodies)
        if (bp->primary == cp) bp->primary = nullptr;
    impl_->Unfollow(cp->t, cp, nullptr);
    c->proxy_ = nullptr;
    // This frees the proxy, so everything that still reads cp has to come before it.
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
    bp->t = &rb->GetTransform();
    bp->id = rb->GetInstanceID();
    rb->proxy_ = bp.get();
    impl_->Follow(rb->GetTransform(), nullptr, bp.get());
    impl_->bodies.push_back(std::move(bp));
    impl_->structureDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody* rb) {
    auto* bp = static_cast<BodyProxy*>(rb->proxy_);
    if (!bp) return;
    impl_->RemoveBody(*bp);
    for (auto& cp : impl_->colliders) {
        // These pointers would dangle once the body proxy is erased, and Reconcile refreshes them
        // only later.
        if (cp->attached == bp) {
            cp->attached = nullptr;
            impl_->RemoveOwn(*cp);  // re-added as a static object
        }
    }
    impl_->Unfollow(bp->t, nullptr, bp);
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

// False for a body that is unregistered or not built yet, and for kinematic ones, whose
// deactivation is disabled.
bool PhysicsWorld::IsSleeping(const Rigidbody* rb) const {
    auto* bp = static_cast<const BodyProxy*>(rb->proxy_);
    return bp && bp->body && !bp->body->isActive();
}

}  // namespace Engine
