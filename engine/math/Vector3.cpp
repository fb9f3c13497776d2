/*
 * Formats both vector types as parenthesised text with two decimals, meant for reading and too
 * coarse to restore exact values.
 */
#include "engine/math/Vector3.h"
#include "engine/math/Vector2.h"

#include <cstdio>

namespace Engine {

std::string Vector3::ToString() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", x, y, z);
    return buf;
}

std::string Vector2::ToString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", x, y);
    return buf;
}

}  // namespace Engine
