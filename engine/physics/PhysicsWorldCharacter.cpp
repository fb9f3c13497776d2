// The character capsule: kinematic sweeps with sliding, steps and slopes.
#include "engine/physics/PhysicsWorldImpl.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {

using Impl = PhysicsWorld::Impl;

// A capsule sweep that also skips what the character's layer does not collide with.
struct CharacterSweep : Impl::SweepCb {
    const PhysicsWorld* w;
    int layer;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!f.Accept(o)) return false;
        return w->LayersCollide(layer, ProxyOf(o)->c->Layer());
    }
};

// One move of a character capsule. Each step moves `pos` (the capsule's centre), adds to `flags` and
// records what it touched in `hits`; nothing is written to the controller or its transform.
class CharacterMove {
public:
    Vector3 pos;
    CollisionFlags flags = CollisionFlags::None;
    std::vector<ControllerColliderHit> hits;

    CharacterMove(Impl& impl, const PhysicsWorld& world, CharacterController& cc, ColliderProxy& cp,
                  const Vector3& start)
        : pos(start),
          impl_(impl),
          world_(world),
          cc_(cc),
          cp_(cp),
          capsule_(static_cast<btConvexShape*>(cp.shape.get())),
          skin_(std::max(cc.SkinWidth(), 1e-3f)),
          cosSlope_(std::cos(std::clamp(cc.SlopeLimit(), 0.0f, 90.0f) * Mathf::Deg2Rad)),
          layer_(cc.Layer()) {
        base_.mask = -1;
        base_.triggers = false;
        base_.self = cp.object.get();
    }

    // Pushes the capsule out of anything it starts inside (a direct position write may put it there).
    void Depenetrate() {
        for (int i = 0; i < 4; ++i) {
            Place(pos);
            Impl::ContactCb cb;
            cb.f = base_;
            cb.query = cp_.object.get();
            cb.collectPush = true;
            impl_.world.contactTest(cp_.object.get(), cb);
            if (cb.pushCount == 0 || cb.push.length2() < 1e-10f) break;
            pos += EV(cb.push) * (1.0f / static_cast<float>(cb.pushCount)) * 1.05f;
        }
    }

    // Up by the upward part of the motion plus the step offset when walking; answers how far it rose.
    float Lift(float up, float stepUp) {
        float lifted = 0.0f;
        if (up + stepUp > 0.0f) {
            Impl::Candidate hit{};
            float len = 0;
            Vector3 delta(0, up + stepUp, 0);
            if (Sweep(pos, delta, hit, len)) {
                lifted = std::max(0.0f, hit.fraction - skin_);
                if (up > 0.0f && lifted < up + 1e-5f) {
                    flags |= CollisionFlags::Above;
                    Record(hit, Vector3::Up(), up);
                }
            } else {
                lifted = up + stepUp;
            }
            pos.y += lifted;
        }
        return lifted;
    }

    // Sideways, sliding along what blocks: a walkable slope or a step edge is followed, a ceiling
    // keeps the move from rising, a wall takes away the part of the move into it.
    void Slide(const Vector3& horizontal) {
        Vector3 remaining = horizontal;
        for (int i = 0; i < 4 && remaining.SqrMagnitude() > 1e-12f; ++i) {
            Impl::Candidate hit{};
            float len = 0;
            if (!Sweep(pos, remaining, hit, len)) {
                pos += remaining;
                break;
            }
            Vector3 dir = remaining / len;
            float travel = std::min(len, std::max(0.0f, hit.fraction - skin_));
            pos += dir * travel;
            Vector3 left = dir * (len - travel);
            const Vector3& n = hit.normal;
            if (n.y >= cosSlope_) {
                // walkable slope or a step edge: follow it
                left = Vector3::ProjectOnPlane(left, n);
            } else if (n.y <= -cosSlope_) {
                flags |= CollisionFlags::Above;
                left = Vector3::ProjectOnPlane(left, n);
                left.y = std::min(left.y, 0.0f);
            } else {
                flags |= CollisionFlags::Sides;
                Vector3 nh = Vector3(n.x, 0.0f, n.z).Normalized();
                left = left - nh * Vector3::Dot(left, nh);
                left.y = 0.0f;
            }
            Record(hit, dir, len);
            if (Vector3::Dot(left, horizontal) <= 0.0f) break;
            remaining = left;
        }
    }

    // Down by the downward part of the motion plus what the step offset lifted.
    void Drop(float drop) {
        if (!(drop > 0.0f)) return;
        Impl::Candidate hit{};
        float len = 0;
        if (Sweep(pos, Vector3(0, -drop, 0), hit, len)) {
            pos.y -= std::max(0.0f, std::min(drop, hit.fraction - skin_));
            if (hit.normal.y > 0.0f)
                flags |= CollisionFlags::Below;
            else
                flags |= CollisionFlags::Sides;
            Record(hit, Vector3::Down(), drop);
        } else {
            pos.y -= drop;
        }
    }

    void Place(const Vector3& p) {
        cp_.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), BV(p)));
        impl_.world.updateSingleAabb(cp_.object.get());
    }

private:
    void Record(const Impl::Candidate& c, const Vector3& dir, float length) {
        ControllerColliderHit h;
        h.controller = &cc_;
        h.collider = c.p->c;
        h.rigidbody = c.p->attached ? c.p->attached->rb : nullptr;
        h.transform = &c.p->c->GetTransform();
        h.point = c.point;
        h.normal = c.normal;
        h.moveDirection = dir;
        h.moveLength = length;
        hits.push_back(h);
    }

    // Sweeps the capsule by `delta` (plus the skin); the nearest hit, its fraction made a distance.
    bool Sweep(const Vector3& from, const Vector3& delta, Impl::Candidate& hit, float& length) {
        length = delta.Magnitude();
        if (length < 1e-6f) return false;
        Vector3 dir = delta / length;
        CharacterSweep cb;
        cb.f = base_;
        cb.w = &world_;
        cb.layer = layer_;
        cb.skipStartOverlaps = false;
        float total = length + skin_;
        impl_.world.convexSweepTest(capsule_, btTransform(btQuaternion::getIdentity(), BV(from)),
                                    btTransform(btQuaternion::getIdentity(), BV(from + dir * total)), cb);
        if (cb.hits.empty()) return false;
        hit = cb.hits.front();
        hit.fraction *= total;
        return true;
    }

    Impl& impl_;
    const PhysicsWorld& world_;
    CharacterController& cc_;
    ColliderProxy& cp_;
    btConvexShape* capsule_;
    float skin_;
    float cosSlope_;
    int layer_;
    Impl::QueryFilter base_;
};

}  // namespace

CollisionFlags PhysicsWorld::MoveCharacter(CharacterController& cc, const Vector3& motion) {
    impl_->Sync(false);
    auto* cp = static_cast<ColliderProxy*>(cc.proxy_);
    cc.hits_.clear();
    if (!cp || !cp->object || !cp->inWorld) return CollisionFlags::None;
    Transform& t = cc.GetTransform();
    const Vector3 start = t.Position() + cc.Center();
    CharacterMove move(*impl_, *this, cc, *cp, start);
    move.Depenetrate();

    Vector3 horizontal(motion.x, 0.0f, motion.z);
    const float up = std::max(motion.y, 0.0f);
    const float down = std::max(-motion.y, 0.0f);
    const float stepUp = horizontal.SqrMagnitude() > 1e-12f ? std::max(cc.StepOffset(), 0.0f) : 0.0f;
    const float lifted = move.Lift(up, stepUp);
    move.Slide(horizontal);
    move.Drop(down + std::max(0.0f, lifted - up));

    const Vector3 pos = move.pos;
    move.Place(pos);
    cc.hits_ = std::move(move.hits);
    t.SetPosition(pos - cc.Center());
    cp->pos = t.Position();
    cp->rot = t.Rotation();
    float dt = runtime_.Time().inPhysicsStep ? runtime_.Time().fixedDeltaTime : runtime_.Time().deltaTime;
    cc.velocity_ = dt > 0.0f ? (pos - start) / dt : Vector3::Zero();
    cc.flags_ = move.flags;
    return move.flags;
}

}  // namespace Engine
