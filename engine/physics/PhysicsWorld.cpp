/*
 * Keeps one Bullet world per runtime and advances it with the frame. Get creates a world on demand
 * and ties it to the runtime's teardown and physics phase, while Find only looks. Step syncs
 * transforms, simulates, syncs again and then sends callbacks. During the simulation Bullet calls
 * NearCallback for overlapping pairs, and SolidPair decides which of them may collide.
 */
#include "engine/physics/PhysicsWorld.h"

#include <string>
#include <unordered_map>

#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace Engine {

namespace {
std::unordered_map<const Runtime*, std::unique_ptr<PhysicsWorld>>& Worlds() {
    static std::unordered_map<const Runtime*, std::unique_ptr<PhysicsWorld>> worlds;
    return worlds;
}
}  // namespace

PhysicsWorld::Impl::Impl() {
    filter.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(&NearCallback);
}

PhysicsWorld::Impl::~Impl() {
    // The destructor body runs before the members are destroyed, so the Bullet world still exists
    // while colliders and bodies are taken out.
    for (auto& cp : colliders) RemoveOwn(*cp);
    for (auto& bp : bodies) RemoveBody(*bp);
}

bool PhysicsWorld::Impl::SolidPair(const ColliderProxy* a, const ColliderProxy* b) const {
    if (!a || !b || a == b) return false;
    if (a->c->IsTrigger() || b->c->IsTrigger()) return false;
    if (!a->Live() || !b->Live()) return false;
    // Colliders attached to one body don't collide with each other; the null test keeps two
    // unattached ones from counting as such a pair.
    if (a->attached && a->attached == b->attached) return false;
    if (a->attached && !a->attached->rb->DetectCollisions()) return false;
    if (b->attached && !b->attached->rb->DetectCollisions()) return false;
    bool dynA = a->primaryOf && a->primaryOf->Dynamic();
    bool dynB = b->primaryOf && b->primaryOf->Dynamic();
    if (!dynA && !dynB) return false;
    return owner->LayersCollide(a->c->Layer(), b->c->Layer());
}

void PhysicsWorld::Impl::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
    auto* a = ProxyOf(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
    auto* b = ProxyOf(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
    if (!a || !a->impl->SolidPair(a, b)) {
        // A pair accepted in an earlier step may still hold an algorithm with its contacts. Its
        // memory belongs to the dispatcher, hence the explicit destructor call and free; the null
        // lets Bullet create a new one if the pair becomes solid again.
        if (pair.m_algorithm) {
            pair.m_algorithm->~btCollisionAlgorithm();
            d.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, d, info);
}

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
    // Looks the world up by key instead of holding a reference, so it does nothing once teardown
    // has erased the world.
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
    // Components may outlive the world, so their proxy pointers are cleared while impl_ still
    // holds the lists.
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
        // Both rows change to keep the matrix symmetric: ignoring 3 and 5 clears bit 5 of row 3
        // and bit 3 of row 5.
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    } else {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const { return (layerMatrix_[a & 31] >> (b & 31)) & 1u; }

void PhysicsWorld::SyncTransforms() { impl_->Sync(false); }

std::uint64_t PhysicsWorld::PlacementsChecked() const { return impl_->placementsChecked; }

void PhysicsWorld::Step(float dt) {
    // The negated comparison rejects NaN as well as zero and negative steps.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    impl_->Sync(false);
    impl_->PreStep(dt);
    // With zero substeps allowed, Bullet advances once by exactly dt instead of saving up time and
    // splitting it.
    impl_->world.stepSimulation(dt, 0, dt);
    impl_->PostStep();
    // Transform changes left by the step reach the world before any handler runs.
    impl_->Sync(false);
    impl_->DeliverContacts();
}

}  // namespace Engine
