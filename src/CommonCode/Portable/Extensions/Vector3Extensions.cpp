/*
 * Picks the nearest point or raycast hit by linear scan, and draws random vectors within bounds.
 */
#include "CommonCode/Portable/Extensions/Vector3Extensions.h"

#include "engine/log/Debug.h"
#include "engine/random/Random.h"

namespace Extensions {

Engine::Vector3 Vector3Extensions::Closest(const Engine::Vector3& destination, std::span<const Engine::Vector3> dots) {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < dots.size(); ++i) {
        // Squared distances order the same way as true ones and avoid the square root.
        const float d = (dots[i] - destination).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    // best also stays -1 when every distance is NaN or infinite, so a non-empty list can end here.
    if (best < 0) {
        Engine::Debug::LogError("num < 0 num < 0 num < 0");
        return Engine::Vector3::Zero();
    }
    return dots[static_cast<std::size_t>(best)];
}

Engine::RaycastHit Vector3Extensions::Nearest(std::span<const Engine::RaycastHit> hits, const Engine::Vector3& target) {
    // Points into hits during the scan; the hit is copied only on return.
    const Engine::RaycastHit* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& h : hits) {
        const float d = (h.point - target).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = &h;
        }
    }
    return best ? *best : Engine::RaycastHit{};
}

Engine::Vector3 Vector3Extensions::Random(const Engine::Vector3& min, const Engine::Vector3& max) {
    // The draws run x, y, z; reordering them would change the vectors a seeded generator yields.
    const float x = Engine::Random::Range(min.x, max.x);
    const float y = Engine::Random::Range(min.y, max.y);
    const float z = Engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

}  // namespace Extensions
