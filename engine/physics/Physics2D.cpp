/*
 * Delivers 2D contacts raised by hand. Both public calls go through Raise, which checks that the
 * two objects exist, collects the receivers with HandlersOf and runs a small lambda on each one.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <vector>

#include "engine/log/Debug.h"

namespace Engine {

namespace {

// The list is complete before any callback runs, so handlers that add or remove components don't
// disturb the loop over it.
std::vector<Ref<Component>> HandlersOf(SceneObject& target) {
    std::vector<Ref<Component>> out;
    auto add = [&out](const SceneObject& o) {
        for (auto& c : o.Components())
            if (dynamic_cast<ICollisionHandler2D*>(c.get()) && c->IsActiveAndEnabled() &&
                std::find(out.begin(), out.end(), c.get()) == out.end())
                out.emplace_back(c.get());
    };
    add(target);
    // A body on the target itself ends the search, so one higher up isn't told.
    if (!target.GetComponent<Rigidbody2D>())
        if (auto* body = target.GetComponentInParent<Rigidbody2D>(true)) add(*body->Owner());
    return out;
}

template <class Call>
bool Raise(const char* what, SceneObject* target, Collider2D* other, Call&& call) {
    if (!Exists(target) || !Exists(other)) {
        Debug::LogWarning(std::string("[Physics2D] ") + what + ": the target or the other collider is gone");
        return false;
    }
    // Tested again here, since an earlier callback may have destroyed or disabled this handler.
    for (const Ref<Component>& handler : HandlersOf(*target))
        if (handler && handler->IsActiveAndEnabled()) call(*dynamic_cast<ICollisionHandler2D*>(handler.Get()));
    // True means that the contact was raised, even if nobody listened.
    return true;
}

}  // namespace

bool Physics2D::RaiseCollisionEnter2D(SceneObject* target, Collider2D* other) {
    return Raise("RaiseCollisionEnter2D", target, other, [other](ICollisionHandler2D& h) {
        if (!Exists(other)) return;  // an earlier handler destroyed it
        Collision2D collision{other, &other->GetTransform(), other->AttachedRigidbody()};
        h.OnCollisionEnter2D(collision);
    });
}

bool Physics2D::RaiseTriggerEnter2D(SceneObject* target, Collider2D* other) {
    return Raise("RaiseTriggerEnter2D", target, other, [other](ICollisionHandler2D& h) {
        if (Exists(other)) h.OnTriggerEnter2D(*other);
    });
}

}  // namespace Engine
