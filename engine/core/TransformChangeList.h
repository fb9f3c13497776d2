#pragma once
// The transforms, among those a system watches, whose world placement changed since it last took
// them: their own write, a parent's, or a new parent. A system that mirrors placements (physics)
// watches the transforms it follows and re-reads only the ones it takes, so a transform that never
// moves costs nothing per pass. Each changed transform is reported once until taken again.
//
// A transform is watched by one list at a time (watching it from another list moves it there) until
// it is freed or the list goes away. Main thread only, like transforms.
#include <vector>

namespace Engine {

class Transform;

class TransformChangeList {
public:
    TransformChangeList() = default;
    ~TransformChangeList();
    TransformChangeList(const TransformChangeList&) = delete;
    TransformChangeList& operator=(const TransformChangeList&) = delete;

    // Starts reporting `t`'s changes from its next one on.
    void Watch(Transform& t);
    bool Watches(const Transform& t) const;
    // Appends the changed transforms to `out` in the order they changed, and re-arms them.
    void Take(std::vector<Transform*>& out) { Drain(&out); }
    // Forgets the changes so far (a system that re-read everything).
    void Clear() { Drain(nullptr); }
    bool Empty() const { return changed_.size() == gaps_; }

private:
    friend class Transform;
    void Queue(Transform& t);
    void Forget(Transform& t);
    void Drain(std::vector<Transform*>* out);

    std::vector<Transform*> watched_;
    std::vector<Transform*> changed_;  // null where a changed transform was freed
    std::size_t gaps_ = 0;
};

}  // namespace Engine
