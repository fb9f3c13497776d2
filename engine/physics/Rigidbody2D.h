/*
 * Stores the simulated and kinematic flags, velocity and gravity scale of a 2D body, with plain
 * accessors that neither check values nor notify anything.
 */
#pragma once
// 2D bodies are data only: nothing simulates them.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Rigidbody2D : public Component {
public:
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool v) { simulated_ = v; }
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool v) { isKinematic_ = v; }
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(const Vector2& v) { velocity_ = v; }
    float GravityScale() const { return gravityScale_; }
    // Zero and negative scales are stored as given.
    void SetGravityScale(float g) { gravityScale_ = g; }

private:
    bool simulated_ = true;
    bool isKinematic_ = false;
    Vector2 velocity_;
    float gravityScale_ = 1.0f;
};

}  // namespace Engine
