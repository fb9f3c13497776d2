#pragma once
// 2D contact callbacks. Nothing simulates 2D bodies, so these contacts come from content and tests
// through Physics2D::RaiseCollisionEnter2D / RaiseTriggerEnter2D; they reach components as the 3D
// callbacks do (engine/physics/ICollisionHandler.h). Both members have empty defaults.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

// A 2D collision as seen from one side: the other collider, its transform and the body it belongs to.
struct Collision2D {
    Ref<Collider2D> collider;
    Ref<Transform> transform;
    Ref<Rigidbody2D> rigidbody;
};

class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
};

}  // namespace Engine
