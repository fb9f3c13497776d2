#pragma once
// Vector helpers and nearest-element searches. Ties keep the earliest element: only a strictly smaller
// distance replaces the best one, and NaN distances never win.
#include <cmath>
#include <functional>
#include <limits>
#include <ranges>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace Extensions {

namespace detail {
template <class T>
const Engine::Component* ComponentOf(T* c) {
    return c;
}
template <class T>
const Engine::Component* ComponentOf(const Engine::Ref<T>& c) {
    return c.Get();
}
}  // namespace detail

// A range of component pointers or handles.
template <class L>
concept ComponentList = std::ranges::range<L> && requires(const std::ranges::range_value_t<L>& e) {
    { detail::ComponentOf(e) } -> std::convertible_to<const Engine::Component*>;
};

class Vector3Extensions {
public:
    // Each component uniform between the matching components of min and max, ends included.
    static Engine::Vector3 Random(const Engine::Vector3& min, const Engine::Vector3& max);
    static Engine::Vector3 ComponentWise(const Engine::Vector3& point, const std::function<float(float)>& method) {
        return {method(point.x), method(point.y), method(point.z)};
    }
    // Compares the squared distance with epsilon.
    static bool AproximatlyEqual(const Engine::Vector3& a, const Engine::Vector3& b, float epsilon) {
        return (a - b).SqrMagnitude() < epsilon;
    }

    // The nearest point; an empty list logs an error and gives the zero vector.
    static Engine::Vector3 Closest(const Engine::Vector3& destination, std::span<const Engine::Vector3> dots);
    static Engine::Vector3 Closest(const Engine::Vector3& destination, const std::vector<Engine::Vector3>& dots) {
        return Closest(destination, std::span<const Engine::Vector3>(dots));
    }

    // The component whose world position is nearest; none for an empty list. Elements are component
    // pointers or handles; missing or destroyed entries are passed over.
    template <ComponentList L>
    static auto Closest(const L& source, const Engine::Vector3& destination) {
        return ClosestComponent(source, destination);
    }
    template <ComponentList L>
    static auto Closest(const Engine::Vector3& destination, const L& source) {
        return ClosestComponent(source, destination);
    }

    // The element whose selected position is nearest (true distance); T's default for an empty list.
    template <class T>
    static T Closest(const Engine::Vector3& destination, const std::function<Engine::Vector3(const T&)>& comparer,
                     std::span<const T> source) {
        int best = -1;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < source.size(); ++i) {
            const float d = Engine::Vector3::Distance(comparer(source[i]), destination);
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<int>(i);
            }
        }
        return best < 0 ? T{} : source[static_cast<std::size_t>(best)];
    }
    template <class T>
    static T Closest(const Engine::Vector3& destination, const std::function<Engine::Vector3(const T&)>& comparer,
                     const std::vector<T>& source) {
        return Closest<T>(destination, comparer, std::span<const T>(source));
    }

    // The hit whose point is nearest to the target; an empty hit (no collider) for an empty list.
    static Engine::RaycastHit Nearest(std::span<const Engine::RaycastHit> hits, const Engine::Vector3& target);
    static Engine::RaycastHit Nearest(const std::vector<Engine::RaycastHit>& hits, const Engine::Vector3& target) {
        return Nearest(std::span<const Engine::RaycastHit>(hits), target);
    }

private:
    template <class L>
    static auto ClosestComponent(const L& source, const Engine::Vector3& destination) {
        using E = std::ranges::range_value_t<L>;
        E best{};
        float bestDistance = std::numeric_limits<float>::infinity();
        for (const E& e : source) {
            const Engine::Component* c = detail::ComponentOf(e);
            if (!Engine::Exists(c)) continue;
            const float d = (c->GetTransform().Position() - destination).SqrMagnitude();
            if (d < bestDistance) {
                bestDistance = d;
                best = e;
            }
        }
        return best;
    }
};

}  // namespace Extensions
