#pragma once
// Vector comparisons for tests: each axis within a tolerance, the failure naming what was compared.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Testing {

inline void ExpectNear(const Engine::Vector3& a, const Engine::Vector3& b, const std::string& what,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

inline void ExpectNear(const Engine::Vector2& a, const Engine::Vector2& b, const std::string& what,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
}

}  // namespace Testing
