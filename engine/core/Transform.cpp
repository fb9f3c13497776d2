/*
 * Keeps a tree of placements in which the local values are the stored truth and the world values
 * are caches filled on demand. Writes end in Changed(), which marks the subtree stale; the first
 * world read afterwards walks up the parents and clears its own stale bit. Hierarchy edits keep
 * parent_ and the parent's children_ in step and report the parent through ChildrenChanged().
 * World setters convert back to local values through the parent, so the parent link must be in
 * place before they run.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TransformChangeList.h"
#include "engine/log/Debug.h"

namespace Engine {

// Copies only the local placement and rectangle values. Parent, children, caches, change list and
// slots take their defaults, so a copy starts detached, fully stale and unwatched.
Transform::Transform(const Transform& o)
    : Component(o),
      localPosition_(o.localPosition_),
      localRotation_(o.localRotation_),
      localScale_(o.localScale_),
      anchoredPosition_(o.anchoredPosition_),
      sizeDelta_(o.sizeDelta_),
      anchorMin_(o.anchorMin_),
      anchorMax_(o.anchorMax_),
      pivot_(o.pivot_) {}

Transform::~Transform() {
    // The list holds raw pointers to this transform, so they must go before the memory does.
    if (changeList_) changeList_->Forget(*this);
}

void Transform::Changed() {
    // Bumped even when the walk below stops at once, so stamp readers notice repeated writes too.
    ++changeStamp_;
    InvalidateSubtree();
}

void Transform::InvalidateSubtree() {
    // Two writes with no read between them raise worldVersion_ once: the first sets the flag, the
    // second returns here. Refreshed() clears the flag on this transform and its flagged
    // ancestors, so the next write walks again.
    if (subtreeStale_) return;
    stale_ = kAllStale;
    ++worldVersion_;
    // A transform that already holds a slot is not queued twice.
    if (changeList_ && changedSlot_ == kNoSlot) changeList_->Queue(*this);
    for (Transform* c : children_) c->InvalidateSubtree();
    subtreeStale_ = true;
}

// The old parent's list is not touched, so the transform must have no parent yet.
void Transform::AttachTo(Transform* parent) {
    parent_ = parent;
    parent->children_.push_back(this);
    parent->ChildrenChanged();
    Changed();
}

void Transform::ChildrenChanged() {
    if (childrenChangeQueued_ || !Owner() || !Runtime::HasCurrent()) return;
    // The flag is set only when the runtime accepted the entry; otherwise a later change tries
    // again.
    if (Runtime::Current().QueueChildrenChanged(*this)) childrenChangeQueued_ = true;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Debug::LogError("Transform child out of bounds: " + std::to_string(index));
        return nullptr;
    }
    return children_[index];
}

// A linear search. For a root, 0 also stands for no owner, no scene or not found.
int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // roots: order among the scene's roots
        if (!Owner() || !Owner()->GetScene()) return 0;
        auto roots = Owner()->GetScene()->RootObjects();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == Owner()) return static_cast<int>(i);
        return 0;
    }
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    const auto at = std::find(s.begin(), s.end(), this);
    const int from = static_cast<int>(at - s.begin());
    s.erase(at);
    // Clamped after the erase, when the list is one shorter. With four children, a request for 9
    // becomes 3, the last place.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    // Compared after clamping, so pushing the last child further back reports nothing.
    if (index != from) parent_->ChildrenChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->ChildCount());
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself, which lets SetParent() refuse itself as parent as well.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Takes one name per level: "Arm/Hand" looks for "Arm" here, then for "Hand" from index 4. The
// first match in sibling order is final, so a second "Arm" is not tried. An empty part, as in
// "Arm/", looks for a child with an empty name.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->Owner()->Name() == part && !c->Owner()->DestroyPending()) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

// Leaves the world caches as they are; the caller has to call Changed() once the new parent is
// set.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    parent_->ChildrenChanged();
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make the walks up the parents endless.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("Cannot parent a transform under its own descendant: " + Owner()->Name());
        return;
    }
    // Read before detaching, because a stale value is computed through the old parents.
    Vector3 wp = Position();
    Quaternion wr = Rotation();
    Vector3 ws = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        parent->ChildrenChanged();
    }
    Changed();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        if (parent) {
            Vector3 ps = parent->LossyScale();
            // World scale 6 under a parent scale of 2 gives local 3. A zero parent axis gives 0
            // instead of a division by zero.
            localScale_ = {ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0};
        } else {
            localScale_ = ws;
        }
        // The scale was written directly, without a setter to invalidate the caches.
        Changed();
    }
    if (Runtime::HasCurrent() && Owner()) {
        auto& rt = Runtime::Current();
        if (parent && parent->Owner()) rt.SetSubtreeScene(Owner(), parent->Owner()->GetScene());
        // Active-in-hierarchy depends on the ancestors, so the runtime is told after any change of
        // parent, including to none.
        rt.OnActiveChanged(Owner());
    }
}

Quaternion Transform::RefreshRotation() const {
    Quaternion r = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_) r = p->localRotation_ * r;
    worldRotation_ = r;
    // Clears only its own bit, 7 to 5, so position and scale still refresh when they are read.
    stale_ &= ~kRotationStale;
    Refreshed();
    return r;
}

void Transform::SetRotation(const Quaternion& q) {
    // World is parent times local, so the parent's inverse goes on the left.
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->Rotation()) * q).Normalized() : q.Normalized();
    Changed();
}

// Multiplies axis by axis and ignores rotation: (1, 2, 1) under (2, 3, 1) gives (2, 6, 1).
Vector3 Transform::RefreshScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(p->localScale_, s);
    lossyScale_ = s;
    stale_ &= ~kScaleStale;
    Refreshed();
    return s;
}

// Each level scales, rotates, then moves. Unrotated, x = 1 with scale 2 and position 5 becomes 7.
Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 p = local;
    for (const Transform* t = this; t; t = t->parent_)
        p = t->localRotation_ * Vector3::Scale(t->localScale_, p) + t->localPosition_;
    return p;
}

// Recurses to the root first, then undoes each level in reverse: 7 - 5 = 2, divided by 2 is 1. An
// axis with zero scale answers 0.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    return {localScale_.x != 0 ? p.x / localScale_.x : 0, localScale_.y != 0 ? p.y / localScale_.y : 0,
            localScale_.z != 0 ? p.z / localScale_.z : 0};
}

// Leaves out the positions, since a vector has no origin.
Vector3 Transform::TransformVector(const Vector3& local) const {
    Vector3 v = local;
    for (const Transform* t = this; t; t = t->parent_) v = t->localRotation_ * Vector3::Scale(t->localScale_, v);
    return v;
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    Vector3 v = parent_ ? parent_->InverseTransformVector(world) : world;
    v = Quaternion::Inverse(localRotation_) * v;
    return {localScale_.x != 0 ? v.x / localScale_.x : 0, localScale_.y != 0 ? v.y / localScale_.y : 0,
            localScale_.z != 0 ? v.z / localScale_.z : 0};
}

Vector3 Transform::RefreshPosition() const {
    // The local position lies in the parent's space, so this transform's own rotation and scale
    // play no part.
    worldPosition_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
    stale_ &= ~kPositionStale;
    Refreshed();
    return worldPosition_;
}

void Transform::SetPosition(const Vector3& v) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(v) : v;
    Changed();
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
    Vector3 d = worldPoint - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
    if (d.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, up));
}

void Transform::Rotate(const Vector3& euler, bool relativeToWorld) {
    Quaternion q = Quaternion::Euler(euler);
    if (relativeToWorld) {
        // World turns multiply on the left, local turns on the right.
        SetRotation(q * Rotation());
    } else {
        localRotation_ = (localRotation_ * q).Normalized();
        Changed();
    }
}

void Transform::Translate(const Vector3& delta, bool relativeToWorld) {
    // A local delta is rotated but not scaled, so its length holds in world units.
    SetPosition(Position() + (relativeToWorld ? delta : TransformDirection(delta)));
}

// A root has a parent size of zero, so its size is sizeDelta_. Under a 400 wide parent, anchors
// 0.25 to 0.75 with delta 20 give 220.
Vector2 Transform::RectSize() const {
    Vector2 parentSize = parent_ ? parent_->RectSize() : Vector2{0, 0};
    return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

}  // namespace Engine
