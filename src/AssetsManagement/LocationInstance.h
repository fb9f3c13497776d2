#pragma once
// A box marker of a location: `Bounds` (centre and half extents) and `Pivot`, the point of the box
// that sits on the object's position (0.5 on an axis: the middle; 0: the low face). The creation hook
// (and UpdateCenter after a change of the settings) puts the centre at position + extents ⊙
// (0.5 − Pivot), per axis. Nothing in the game calls Contains.
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace AssetsManagement {

class LocationInstance : public Engine::Component {
public:
    Engine::Bounds Bounds;
    Engine::Vector3 Pivot{0.5f, 0.5f, 0.5f};

    void UpdateCenter();
    bool Contains(const Engine::Vector3& point) const { return Bounds.Contains(point); }

    void OnCreate() override { UpdateCenter(); }
};

}  // namespace AssetsManagement
