/*
 * Tracks play state and particle counts, logs calls by name and hands raised collisions to
 * receivers. Play, Stop and Pause change this system first and then, through ForChildren, the
 * systems below it. Collision events are held while RaiseCollision runs its receivers, which read
 * them back through GetCollisionEvents.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace Engine {

void ParticleSystem::ForChildren(bool withChildren, void (ParticleSystem::*fn)(bool)) {
    // The search from each child goes down its own hierarchy, so fn gets false; with true, every
    // system found would descend again and repeat the calls.
    if (!withChildren || !Owner()) return;
    for (Transform* child : GetTransform().Children())
        for (auto* ps : child->Owner()->GetComponentsInChildren<ParticleSystem>(true)) (ps->*fn)(false);
}

void ParticleSystem::Play(bool withChildren) {
    calls_.push_back("Play");
    playing_ = true;
    paused_ = false;
    ForChildren(withChildren, &ParticleSystem::Play);
}

void ParticleSystem::Stop(bool withChildren) {
    calls_.push_back("Stop");
    playing_ = false;
    paused_ = false;
    ForChildren(withChildren, &ParticleSystem::Stop);
}

void ParticleSystem::Pause(bool withChildren) {
    calls_.push_back("Pause");
    // Pausing a stopped system is logged but leaves it stopped, since IsStopped needs both flags
    // clear.
    if (playing_) paused_ = true;
    ForChildren(withChildren, &ParticleSystem::Pause);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    calls_.push_back("Emit " + std::to_string(count));
    particleCount_ += count;
    emitted_ += count;
    if (recordEmitPositions) emitPositions_.insert(emitPositions_.end(), count, GetTransform().Position());
}

void ParticleSystem::RaiseCollision(SceneObject* other, std::vector<ParticleCollisionEvent> events) {
    if (!Owner()) return;
    collisionOther_ = other;
    collisionEvents_ = std::move(events);
    std::vector<IParticleCollisionReceiver*> receivers = Owner()->GetComponents<IParticleCollisionReceiver>();
    for (auto* r : receivers) r->OnParticleCollision(other);
    // From here on GetCollisionEvents answers 0, because no object matches a null other.
    collisionOther_ = nullptr;
    collisionEvents_.clear();
}

int ParticleSystem::GetCollisionEvents(SceneObject* other, std::vector<ParticleCollisionEvent>& out) const {
    out.clear();
    if (other && other == collisionOther_) out = collisionEvents_;
    return static_cast<int>(out.size());
}

}  // namespace Engine
