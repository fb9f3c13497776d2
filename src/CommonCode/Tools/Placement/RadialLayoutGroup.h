#pragma once
// A UI layout group that places its active children on a circle of `Radius` around its centre: child
// k of n at the angle StartAngle + (MaxAngle - MinAngle) / (n + SlotCountDelta) x k, measured from up
// towards the right when Clockwise (from the right towards up otherwise); children keep their depth.
// A single child sits at the centre. The layout drives each child's anchored position and rotation; it runs when
// enabled (then also centring every child's anchors) and whenever the UI layout computes its input.
//
// Options: SyncRotation turns child k by StartAngle + (MaxAngle - MinAngle) / n x k about z (against
// the clock when Clockwise) after startRotation; SetFill makes each child's image a filled image
// showing 1 / n of it. With no slot to place on (n + SlotCountDelta of 0 or less) it warns and
// leaves the children where they are.
#include "engine/math/Vector3.h"
#include "engine/ui/LayoutGroup.h"

namespace Tools::Placement {

class RadialLayoutGroup : public Engine::LayoutGroup {
public:
    void OnEnable() override;
    void CalculateLayoutInputHorizontal() override { Arrange(); }
    void CalculateLayoutInputVertical() override { Arrange(); }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    void CalculateRadial();
    void UpdateRotation();
    void UpdateFill();

    bool Clockwise = true;
    float Radius = 50.0f;
    float Space = 0.0f;
    float MinAngle = 0.0f;
    float MaxAngle = 360.0f;
    float StartAngle = 0.0f;
    int SlotCountDelta = 0;
    bool SyncRotation = false;
    Engine::Vector3 startRotation;
    bool SetFill = false;

private:
    void Arrange() {
        CalculateRadial();
        UpdateRotation();
        UpdateFill();
    }
    bool warned_ = false;  // the no-slot warning, once until a layout succeeds
};

}  // namespace Tools::Placement
