// After each step: the touching pairs, compared with the last step's, become enter and exit callbacks.
#include "engine/physics/PhysicsWorldImpl.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/ICollisionHandler.h"

namespace Engine {

namespace {
// Turns Bullet's contacts into enter and exit callbacks. CollectContacts gathers touching solid
// pairs from the manifolds and overlapping trigger pairs from contact tests, both keyed by ordered
// ids. DeliverContacts compares them with the sets kept from the previous call, stores the new
// sets, and only then calls the handlers on both sides. Pair states refer to colliders through
// handles that can become empty, because a callback may destroy either one.
constexpr float kContactSlop = 0.005f;  // manifold points closer than this count as touching
}  // namespace

// Decides whether trigger t may report o. Parts of one body do not trigger each other, a body with
// collision detection off takes no part, and two colliders with neither a body nor a character
// capsule between them are ignored.
bool PhysicsWorld::Impl::TriggerPair(const ColliderProxy* t, const ColliderProxy* o) const {
    if (!o || o == t || !o->Live() || !o->Object()) return false;
    if (t->attached && t->attached == o->attached) return false;
    if (o->attached && !o->attached->rb->DetectCollisions()) return false;
    if (t->attached && !t->attached->rb->DetectCollisions()) return false;
    // as with solid contacts, one side must move under physics or be a character capsule
    bool movable = t->attached || o->attached || t->IsCharacter() || o->IsCharacter();
    if (!movable) return false;
    return owner->LayersCollide(t->c->Layer(), o->c->Layer());
}

void PhysicsWorld::Impl::CollectContacts(std::map<Key, PairState>& solid, std::map<Key, PairState>& trig) {
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        auto* a = ProxyOf(m->getBody0());
        auto* b = ProxyOf(m->getBody1());
        if (!a || !b || !SolidPair(a, b)) continue;
        std::vector<ContactPoint> pts;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& mp = m->getContactPoint(k);
            // Bullet keeps points that are still slightly apart. Negative distance means
            // penetration, so -0.01 and 0.003 pass while 0.01 is dropped.
            if (mp.getDistance() > kContactSlop) continue;
            ContactPoint c;
            c.point = EV((mp.getPositionWorldOnA() + mp.getPositionWorldOnB()) * 0.5f);
            c.normal = EV(mp.m_normalWorldOnB);
            c.separation = mp.getDistance();
            pts.push_back(c);
        }
        if (pts.empty()) continue;
        // The lower id goes first, so a pair has the same key whichever way round Bullet lists it:
        // ids 7 and 3 become {3, 7}. The normal is flipped along with the swap and so still points
        // from b towards a.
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
        // Appended, since one pair can have several manifolds.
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
                // A trigger needs real overlap; the slop allowed for solid contacts does not
                // apply.
                if (cp.getDistance() > 0.0f) return 0;
                // Bullet may pass the trigger as either object, so the other one has to be picked
                // out.
                const btCollisionObject* o =
                    w0->getCollisionObject() == t->Object() ? w1->getCollisionObject() : w0->getCollisionObject();
                // Called once per contact point, so the same collider can turn up repeatedly.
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
            // When both colliders are triggers each finds the other, and the ordered key merges
            // the two finds into one entry.
            auto& st = trig[{a->id, b->id}];
            st.a = a->c;
            st.b = b->c;
        }
    }
}

// Collects the enabled handlers on the collider's object and, if the body sits on a different
// object, on that one too. Each handler is listed once.
std::vector<ICollisionHandler*> PhysicsWorld::Impl::HandlersFor(Collider* c) {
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

// States are stored from a's side; for b the normals and velocity are negated and the colliders
// swapped. If a moves at (2, 0, 0) and b rests, a is told (-2, 0, 0) and b (2, 0, 0). Both handles
// must still be set, as the other collider is dereferenced.
Collision PhysicsWorld::Impl::MakeCollision(const PairState& st, bool forA) {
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

// A pair touching in steps 1 to 3 gives an enter in step 1, nothing in 2 and 3, and an exit in
// step 4.
void PhysicsWorld::Impl::DeliverContacts() {
    std::map<Key, PairState> solid, trig;
    CollectContacts(solid, trig);
    struct Ev {
        int kind;  // 0 collision enter, 1 collision exit, 2 trigger enter, 3 trigger exit
        PairState st;
    };
    std::vector<Ev> events;
    for (auto& [k, st] : solid)
        if (!collisions.count(k)) events.push_back({0, st});
    // A pair gets no exit if either collider is gone or disabled; it simply drops out of the
    // stored set.
    for (auto& [k, st] : collisions)
        if (!solid.count(k) && st.a && st.b && st.a->IsActiveAndEnabled() && st.b->IsActiveAndEnabled()) {
            PairState ex = st;
            // The old points no longer touch, so an exit carries none, while relativeVelocity
            // remains that of the last touching step.
            ex.contacts.clear();
            events.push_back({1, ex});
        }
    for (auto& [k, st] : trig)
        if (!triggers.count(k)) events.push_back({2, st});
    for (auto& [k, st] : triggers)
        if (!trig.count(k) && st.a && st.b && st.a->IsActiveAndEnabled() && st.b->IsActiveAndEnabled())
            events.push_back({3, st});
    // Stored before any callback runs; the events hold copies, so handlers do not work on the maps
    // being replaced.
    collisions = std::move(solid);
    triggers = std::move(trig);
    for (Ev& e : events) {
        for (int side = 0; side < 2; ++side) {
            if (!e.st.a || !e.st.b) break;
            Collider* self = side == 0 ? e.st.a.Get() : e.st.b.Get();
            Collider* other = side == 0 ? e.st.b.Get() : e.st.a.Get();
            for (ICollisionHandler* h : HandlersFor(self)) {
                // Checked again before each handler, because the previous one may have destroyed a
                // collider of this pair.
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

}  // namespace Engine
