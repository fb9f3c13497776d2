/*
 * Tracks watched transforms and queues those that changed until they are drained. Each transform
 * stores its own index in both vectors, so queueing and forgetting need no search. These indices
 * must stay in step with the vectors.
 */
#include "engine/core/TransformChangeList.h"

#include "engine/core/Transform.h"

namespace Engine {

TransformChangeList::~TransformChangeList() {
    // Transforms may outlive the list; their destructors must not call into it.
    for (Transform* t : watched_) {
        t->changeList_ = nullptr;
        t->watchSlot_ = Transform::kNoSlot;
        t->changedSlot_ = Transform::kNoSlot;
    }
}

void TransformChangeList::Watch(Transform& t) {
    if (t.changeList_ == this) return;
    if (t.changeList_) t.changeList_->Forget(t);
    t.changeList_ = this;
    t.watchSlot_ = static_cast<std::uint32_t>(watched_.size());
    watched_.push_back(&t);
    // a stale subtree was marked without this list: the next change must walk it again
    t.Refreshed();
}

bool TransformChangeList::Watches(const Transform& t) const { return t.changeList_ == this; }

void TransformChangeList::Queue(Transform& t) {
    t.changedSlot_ = static_cast<std::uint32_t>(changed_.size());
    changed_.push_back(&t);
}

void TransformChangeList::Forget(Transform& t) {
    if (t.changedSlot_ != Transform::kNoSlot) {
        // Nulled, not erased, so later entries keep their slots and order.
        changed_[t.changedSlot_] = nullptr;
        ++gaps_;
    }
    // The last entry fills the hole: forgetting A in A, B, C leaves C, B.
    Transform* last = watched_.back();
    watched_[t.watchSlot_] = last;
    last->watchSlot_ = t.watchSlot_;
    watched_.pop_back();
    t.changeList_ = nullptr;
    t.watchSlot_ = Transform::kNoSlot;
    t.changedSlot_ = Transform::kNoSlot;
}

void TransformChangeList::Drain(std::vector<Transform*>* out) {
    for (Transform* t : changed_) {
        if (!t) continue;
        t->changedSlot_ = Transform::kNoSlot;
        // Without this, the next change could stop at a stale flag and go unqueued.
        t->Refreshed();
        if (out) out->push_back(t);
    }
    changed_.clear();
    gaps_ = 0;
}

}  // namespace Engine
