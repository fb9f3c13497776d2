// Ray and sphere casts and overlap tests.
#include "engine/physics/PhysicsWorldImpl.h"

#include "engine/log/Debug.h"
#include "engine/physics/Physics.h"

namespace Engine {

// Turns the query's trigger option into a plain flag, so UseGlobal is read from the world at the
// time of the call. The filter's self stays null here.
PhysicsWorld::Impl::QueryFilter PhysicsWorld::Impl::MakeFilter(int mask, QueryTriggerInteraction q,
                                                               const Collider* ignore) const {
    QueryFilter f;
    f.mask = mask;
    f.triggers = q == QueryTriggerInteraction::Collide ||
                 (q == QueryTriggerInteraction::UseGlobal && owner->QueriesHitTriggers());
    f.ignore = ignore;
    return f;
}

// Leaves one entry per collider, its nearest. Bullet can report the same collider several times,
// for example once per mesh triangle: fractions 0.6 then 0.4 leave 0.4, and an equal fraction
// leaves the first entry in place.
void PhysicsWorld::Impl::Keep(std::vector<Candidate>& list, const Candidate& c) {
    for (auto& e : list)
        if (e.p == c.p) {
            if (c.fraction < e.fraction) e = c;
            return;
        }
    list.push_back(c);
}

RaycastHit PhysicsWorld::Impl::ToHit(const Candidate& c, float length) {
    RaycastHit h;
    h.point = c.point;
    h.normal = c.normal;
    // The fraction is a share of the cast's length: 0.25 of a 40 unit cast is 10. For a sphere
    // cast this is how far the centre travelled, not the distance to the contact point.
    h.distance = c.fraction * length;
    h.triangleIndex = c.triangle;
    h.collider = c.p->c;
    h.transform = &c.p->c->GetTransform();
    h.rigidbody = c.p->attached ? c.p->attached->rb : nullptr;
    return h;
}

// Instance ids break ties in distance, so the order does not depend on the order in which Bullet
// reports hits.
void PhysicsWorld::Impl::SortHits(std::vector<Candidate>& list) {
    std::sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.p->id < b.p->id;
    });
}

btScalar PhysicsWorld::Impl::Offer(std::vector<Candidate>& hits, bool all, const Candidate& c, btScalar& closest,
                                   btScalar fraction) {
    if (all) {
        Keep(hits, c);
        // Leaving the closest fraction as it was keeps Bullet from shortening the cast, so
        // colliders behind this one are still reported.
        return closest;
    }
    if (hits.empty() || c.fraction < hits[0].fraction || (c.fraction == hits[0].fraction && c.p->id < hits[0].p->id)) {
        hits.assign(1, c);
    }
    // Writes through to the callback's m_closestHitFraction, which lets Bullet skip whatever lies
    // farther away.
    closest = fraction;
    return fraction;
}

// Results are appended to the caller's list, which is not cleared first. The front entry is the
// nearest in both modes: the list was just sorted, or Offer kept a single hit.
bool PhysicsWorld::Impl::Report(std::vector<Candidate>& hits, float length, RaycastHit* nearest,
                                std::vector<RaycastHit>* all) {
    if (all) {
        SortHits(hits);
        for (auto& c : hits) all->push_back(ToHit(c, length));
    }
    if (hits.empty()) return false;
    if (nearest) *nearest = ToHit(hits.front(), length);
    return true;
}

// Non-finite input is logged, while a direction shorter than about 1e-6 or a distance of zero or
// less is a silent miss. Infinity passes as a distance because the casts clamp it to
// Physics::MaxQueryDistance.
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
    // Without this, objects moved since the last sync would be tested at their old placement.
    impl_->Sync(false);
    float len = std::min(maxDistance, Physics::MaxQueryDistance);
    Impl::RayCb cb;
    cb.f = impl_->MakeFilter(layerMask, q, nullptr);
    cb.all = all != nullptr;
    cb.from = BV(origin);
    // The direction must have unit length here, as Report multiplies fractions by len; a direction
    // of length 2 would otherwise double the reach.
    cb.to = BV(origin + direction.Normalized() * len);
    impl_->world.rayTest(cb.from, cb.to, cb);
    return Impl::Report(cb.hits, len, nearest, all);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              int layerMask, QueryTriggerInteraction q, RaycastHit* nearest,
                              std::vector<RaycastHit>* all, const Collider* ignore) {
    if (BadQuery(origin, direction, maxDistance)) return false;
    // The negated comparison also rejects NaN, which fails every ordering test.
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        Debug::LogWarning("Sphere cast ignored: the radius must be positive and finite");
        return false;
    }
    impl_->Sync(false);
    float len = std::min(maxDistance, Physics::MaxQueryDistance);
    btSphereShape sphere(radius);
    // skipStartOverlaps keeps its default of true, so a collider hit at fraction zero, where the
    // sphere starts, is left out.
    Impl::SweepCb cb;
    cb.f = impl_->MakeFilter(layerMask, q, ignore);
    cb.all = all != nullptr;
    btTransform from(btQuaternion::getIdentity(), BV(origin));
    btTransform to(btQuaternion::getIdentity(), BV(origin + direction.Normalized() * len));
    impl_->world.convexSweepTest(&sphere, from, to, cb);
    return Impl::Report(cb.hits, len, nearest, all);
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
            // A negative or NaN radius finds nothing and logs nothing; zero is raised to 1e-5 and
            // acts almost as a point.
            if (!(size.x >= 0.0f)) return out;
            shape = std::make_unique<btSphereShape>(std::max(size.x, 1e-5f));
            break;
        case Volume::Box: {
            // Bullet takes half extents, so a size of (1, 1, 1) covers a box two units wide.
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
    // The probe is not added to the world and holds only a raw pointer to the shape, which must
    // therefore outlive contactTest.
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

}  // namespace Engine
