#pragma once
// Points on a circle in the XZ plane at a height (angles in degrees): (cos a * r, h, sin a * r).
#include "engine/math/Vector3.h"

namespace Tools::Drawing {

class Circle {
public:
    // The y value is the height for every radius, 0 included (the rim of a cone of no width).
    static Engine::Vector3 CalculatePossition(float angle, float radius, float heightFactor);
    static Engine::Vector3 CalculatePossitionXZ(float angle, float radius, float heightFactor) {
        return CalculatePossition(angle, radius, heightFactor);
    }
};

}  // namespace Tools::Drawing
