/*
 * Converts the angle to radians for the standard trigonometry; 90 degrees with radius 2 gives
 * about (0, heightFactor, 2).
 */
#include "CommonCode/Tools/Drawing/Circle.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Tools::Drawing {

Engine::Vector3 Circle::CalculatePossition(float angle, float radius, float heightFactor) {
    const float radians = angle * Engine::Mathf::Deg2Rad;
    return {std::cos(radians) * radius, heightFactor, std::sin(radians) * radius};
}

}  // namespace Tools::Drawing
