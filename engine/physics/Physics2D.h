#pragma once
// Raising 2D contacts. `target` is the object whose collider was touched; the callback goes to every
// active and enabled component implementing ICollisionHandler2D on it and, when its 2D body sits on an
// ancestor, on that body's object (each once, in component order, the target first). A handler that
// throws ends the raise and the exception reaches the caller, as with code events.
#include "engine/core/SceneObject.h"
#include "engine/physics/ICollisionHandler2D.h"

namespace Engine {

class Physics2D {
public:
    // A 2D collision with `other` starts on `target`. False (and a warning) when target or other is gone.
    static bool RaiseCollisionEnter2D(SceneObject* target, Collider2D* other);
    // `other` enters a 2D trigger of `target`.
    static bool RaiseTriggerEnter2D(SceneObject* target, Collider2D* other);
};

}  // namespace Engine
