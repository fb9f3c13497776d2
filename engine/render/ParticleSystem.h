#pragma once
// A recording particle system: play state, emission settings, emitted counts and collision events
// that tests raise. Raising collisions calls OnParticleCollision on the components of the system's
// object that implement IParticleCollisionReceiver; they read the events with GetCollisionEvents.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

class SceneObject;

struct ParticleCollisionEvent {
    Vector3 intersection;
    Vector3 normal;
    Vector3 velocity;
};

class IParticleCollisionReceiver {
public:
    virtual ~IParticleCollisionReceiver() = default;
    virtual void OnParticleCollision(SceneObject* other) = 0;
};

class ParticleSystem : public Component {
public:
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear() {
        particleCount_ = 0;
        calls_.push_back("Clear");
    }
    void Emit(int count);
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsStopped() const { return !playing_ && !paused_; }
    int ParticleCount() const { return particleCount_; }
    int EmittedTotal() const { return emitted_; }

    bool emissionEnabled = true;
    float rateOverTime = 10.0f;
    float rateOverDistance = 0.0f;
    float rateOverTimeMultiplier = 1.0f;
    Color startColor = Color::White();
    bool playOnAwake = true;
    // The trigger module's colliders (slot 0 is the one the game uses).
    std::vector<Component*> triggerColliders;

    // Test API: delivers collisions with `other` to the receivers on this object.
    void RaiseCollision(SceneObject* other, std::vector<ParticleCollisionEvent> events);
    // The events of the collision being delivered with `other` (copied into `out`); answers the count.
    int GetCollisionEvents(SceneObject* other, std::vector<ParticleCollisionEvent>& out) const;

    const std::vector<std::string>& Calls() const { return calls_; }
    // Test API: while set, Emit keeps where the system stood for each particle it emitted.
    bool recordEmitPositions = false;
    const std::vector<Vector3>& EmitPositions() const { return emitPositions_; }

private:
    void ForChildren(bool withChildren, void (ParticleSystem::*fn)(bool));
    bool playing_ = false;
    bool paused_ = false;
    int particleCount_ = 0;
    int emitted_ = 0;
    std::vector<std::string> calls_;
    std::vector<Vector3> emitPositions_;
    SceneObject* collisionOther_ = nullptr;
    std::vector<ParticleCollisionEvent> collisionEvents_;
};

class ParticleForceField : public Component {
public:
    float startRange = 0.0f;
    float endRange = 1.0f;
};

}  // namespace Engine
