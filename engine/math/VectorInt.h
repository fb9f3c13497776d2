/*
 * Integer vectors for two and three axes, with exact arithmetic, conversions to and from the float
 * vectors, and hashes that let them key unordered containers. Going to float is implicit, while
 * coming back goes through a named rounding function, so the caller picks how fractions are
 * treated. Equality is exact and the hashes read the same components, which keeps equal keys in
 * the same bucket.
 */
#pragma once
// Integer vectors (grid cells, screen sizes).
#include <cmath>
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Vector2Int {
    int x = 0, y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr Vector2Int operator+(const Vector2Int& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(const Vector2Int& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2Int&) const = default;
    // Implicit, so a cell can be passed where a Vector2 is expected. A float holds whole numbers
    // exactly up to 16777216; beyond that neighbouring cells can convert to the same value.
    operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    // Rounds half to even, as the engine's rounding does.
    static Vector2Int RoundToInt(const Vector2& v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
    // Flooring differs from a cast for negative input: -0.25 belongs to cell -1, while a cast
    // would put it in cell 0.
    static Vector2Int FloorToInt(const Vector2& v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
};

struct Vector3Int {
    int x = 0, y = 0, z = 0;
    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }
    // Index 0 is x, 1 is y and any other value yields z, without a range check.
    int& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    int operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr Vector3Int operator+(const Vector3Int& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(const Vector3Int& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    constexpr Vector3Int operator*(int s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3Int&) const = default;
    operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
    // The squares are summed as int before the conversion, so the sum must fit in an int. (1, 2,
    // 2) sums to 9 and gives 3.
    float Magnitude() const { return std::sqrt(static_cast<float>(x * x + y * y + z * z)); }
    static Vector3Int RoundToInt(const Vector3& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
    static Vector3Int FloorToInt(const Vector3& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(const Vector3& v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
};

}  // namespace Engine

template <>
struct std::hash<Engine::Vector3Int> {
    // Going through unsigned first keeps a negative coordinate from being sign-extended into a
    // wider size_t: with 32-bit ints, -1 enters the product as 4294967295. The different
    // multipliers make (1, 2, 0) and (2, 1, 0) hash differently.
    std::size_t operator()(const Engine::Vector3Int& v) const noexcept {
        return (static_cast<std::size_t>(static_cast<unsigned>(v.x)) * 73856093u) ^
               (static_cast<std::size_t>(static_cast<unsigned>(v.y)) * 19349663u) ^
               (static_cast<std::size_t>(static_cast<unsigned>(v.z)) * 83492791u);
    }
};
template <>
struct std::hash<Engine::Vector2Int> {
    std::size_t operator()(const Engine::Vector2Int& v) const noexcept {
        return (static_cast<std::size_t>(static_cast<unsigned>(v.x)) * 73856093u) ^
               (static_cast<std::size_t>(static_cast<unsigned>(v.y)) * 19349663u);
    }
};
