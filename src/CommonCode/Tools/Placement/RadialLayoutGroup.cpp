/*
 * Arranges children in one pass of three steps: place them on the circle, turn them, then set
 * their image fill. The order matters, because placing resets each rotation to identity and the
 * turning step then replaces it. Both layout input callbacks run the whole pass, and it computes
 * from the fields instead of adding to earlier results.
 */
#include "CommonCode/Tools/Placement/RadialLayoutGroup.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Placement {

ENGINE_TYPE(RadialLayoutGroup, "Tools.Placement.RadialLayoutGroup");

namespace {
constexpr float kDegToRad = 0.017453292f;
}

void RadialLayoutGroup::OnEnable() {
    LayoutGroup::OnEnable();
    Arrange();
    for (Engine::Transform* child : RectChildren()) {
        child->SetAnchorMin({0.5f, 0.5f});
        child->SetAnchorMax({0.5f, 0.5f});
    }
}

void RadialLayoutGroup::CalculateRadial() {
    // Cleared ahead of the early returns, so a group with no child or no slot keeps no property
    // marked as driven.
    tracker_.Clear();
    const std::vector<Engine::Transform*> children = RectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    // Four children over 0 to 180 degrees with SlotCountDelta -1 have 3 slots and a step of 60, so
    // the last child lands on 180 exactly; with delta 0 the step is 45 and it stops at 135.
    const int slots = n + SlotCountDelta;
    if (slots <= 0) {
        if (!warned_)
            Engine::Debug::LogWarning("[RadialLayoutGroup] " + std::to_string(n) + " children with SlotCountDelta " +
                                          std::to_string(SlotCountDelta) +
                                          " leave no slot to place them on; they stay where they are",
                                      this);
        warned_ = true;
        return;
    }
    warned_ = false;
    const float step = (MaxAngle - MinAngle) / static_cast<float>(slots);
    for (int k = 0; k < n; ++k) {
        Engine::Transform& child = *children[static_cast<std::size_t>(k)];
        tracker_.Add(this, &child, Engine::DrivenProperties::AnchoredPosition | Engine::DrivenProperties::Rotation);
        const float a = (StartAngle + step * static_cast<float>(k)) * kDegToRad;
        // With Radius 50, an angle of 90 gives (50, 0) when Clockwise and (0, 50) otherwise.
        const float px = Clockwise ? std::sin(a) : std::cos(a);
        const float py = Clockwise ? std::cos(a) : std::sin(a);
        // The child keeps its depth (scaling it by the radius again at every layout would run it off).
        const Engine::Vector3 at =
            n > 1 ? Engine::Vector3(px * Radius, py * Radius, child.LocalPosition().z) : Engine::Vector3::Zero();
        // The local position carries the depth, which the two-component anchored position cannot;
        // a single child gets depth 0 too.
        child.SetLocalPosition(at);
        child.SetAnchoredPosition({at.x, at.y});
        child.SetLocalRotation(Engine::Quaternion::Identity());
    }
}

void RadialLayoutGroup::UpdateRotation() {
    if (!SyncRotation) return;
    const std::vector<Engine::Transform*> children = RectChildren();
    // This is the child count without SlotCountDelta, so the turn can differ from the placing
    // step: 4 children over 360 degrees with delta 2 are placed 60 apart but turned by 90. With no
    // children the loop, and so the division, is not reached.
    const float n = static_cast<float>(children.size());
    for (std::size_t k = 0; k < children.size(); ++k) {
        Engine::Quaternion r = Engine::Quaternion::AngleAxis(
            StartAngle + (MaxAngle - MinAngle) / n * static_cast<float>(k), Engine::Vector3::Forward());
        if (Clockwise) r = Engine::Quaternion::Inverse(r);
        children[k]->SetLocalRotation(Engine::Quaternion::Euler(startRotation) * r);
    }
}

void RadialLayoutGroup::UpdateFill() {
    if (!SetFill) return;
    const std::vector<Engine::Transform*> children = RectChildren();
    // A child without an image is skipped but still counts in the share.
    for (Engine::Transform* child : children)
        if (auto* image = child->Owner()->GetComponent<Engine::Image>()) {
            image->SetType(Engine::ImageType::Filled);
            image->SetFillOrigin(1);
            image->SetFillAmount(1.0f / static_cast<float>(children.size()));
        }
}

}  // namespace Tools::Placement
