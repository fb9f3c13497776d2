#pragma once
// Placement of a scene object: parent, ordered children, local and world position, rotation and scale,
// plus the UI rectangle data (anchors, pivot, size) kept on the same transform.
//
// World position, rotation and lossy scale are cached per transform and computed the same way as a
// walk up the parents would (the values are exact, not composed from the parent's cache). A local
// write or a parent change invalidates the transform and its subtree; the walk stops at a subtree
// that is stale already, so repeated writes cost little. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class TransformChangeList;

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    // Hierarchy
    Transform* Parent() const { return parent_; }
    // Keeps the world placement unless worldPositionStays is false (then local values are kept).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* Root();
    bool IsChildOf(const Transform* other) const;
    // Finds a descendant by a "/"-separated path of names.
    Transform* Find(const std::string& path) const;

    // Local placement
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& v) {
        localPosition_ = v;
        Changed();
    }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q.Normalized();
        Changed();
    }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& v) {
        localScale_ = v;
        Changed();
    }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) {
        localRotation_ = Quaternion::Euler(e);
        Changed();
    }

    // World placement
    Vector3 Position() const { return (stale_ & kPositionStale) ? RefreshPosition() : worldPosition_; }
    void SetPosition(const Vector3& v);
    Quaternion Rotation() const { return (stale_ & kRotationStale) ? RefreshRotation() : worldRotation_; }
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LossyScale() const { return (stale_ & kScaleStale) ? RefreshScale() : lossyScale_; }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f, Vector3::Up())); }
    void LookAt(const Vector3& worldPoint, const Vector3& up = Vector3::Up());

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(Rotation()) * world; }
    Vector3 TransformVector(const Vector3& local) const;
    Vector3 InverseTransformVector(const Vector3& world) const;
    // Rotates by Euler angles in local space (or world space when relativeToWorld).
    void Rotate(const Vector3& euler, bool relativeToWorld = false);
    void Translate(const Vector3& delta, bool relativeToWorld = false);

    // Bumped by every change of any transform's placement or parent; systems that mirror placements
    // (physics) skip their sync pass while it is unchanged.
    static std::uint64_t ChangeStamp() { return changeStamp_; }
    // Changes each time this transform's world placement changes (its own write, a parent's, a new
    // parent); caches of values derived from the placement compare it. Reading it re-arms the count.
    std::uint64_t WorldVersion() const {
        Refreshed();
        return worldVersion_;
    }

    // UI rectangle data
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Vector2& v) { anchoredPosition_ = v; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& v) { sizeDelta_ = v; }
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& v) { anchorMin_ = v; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& v) { anchorMax_ = v; }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(const Vector2& v) { pivot_ = v; }
    // Size of the rectangle: the parent's size times the anchor spread, plus the size delta.
    Vector2 RectSize() const;
    float RectWidth() const { return RectSize().x; }
    float RectHeight() const { return RectSize().y; }

private:
    friend class SceneObject;
    friend class Runtime;
    friend class TransformChangeList;
    enum : std::uint8_t { kPositionStale = 1, kRotationStale = 2, kScaleStale = 4, kAllStale = 7 };
    static constexpr std::uint32_t kNoSlot = ~0u;

    void DetachFromParent();
    // Appends to `parent`'s children without keeping the world placement (copies of trees).
    void AttachTo(Transform* parent);
    // A local value or the parent changed: bumps the stamp and invalidates the subtree.
    void Changed();
    // A child came, went or moved among its siblings: queued for the children-changed report.
    void ChildrenChanged();
    void InvalidateSubtree();
    // A cached value was refreshed or a change was taken: the subtree is no longer all stale.
    void Refreshed() const {
        for (const Transform* t = this; t && t->subtreeStale_; t = t->parent_) t->subtreeStale_ = false;
    }
    Vector3 RefreshPosition() const;
    Quaternion RefreshRotation() const;
    Vector3 RefreshScale() const;
    inline static std::uint64_t changeStamp_ = 0;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};

    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Vector3 lossyScale_{1, 1, 1};
    mutable std::uint8_t stale_ = kAllStale;
    // This transform and every descendant are fully stale and queued on their change lists.
    mutable bool subtreeStale_ = false;
    std::uint64_t worldVersion_ = 0;
    TransformChangeList* changeList_ = nullptr;
    std::uint32_t watchSlot_ = kNoSlot;
    std::uint32_t changedSlot_ = kNoSlot;
    // Waiting in the runtime's children-changed queue.
    bool childrenChangeQueued_ = false;
};

}  // namespace Engine
