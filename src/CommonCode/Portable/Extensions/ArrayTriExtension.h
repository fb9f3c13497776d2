#pragma once
// Three-dimensional jagged arrays indexed mas[x][z][y]; positions are (x, y, z) integer vectors.
// Scan order everywhere: x outermost, then z, then y.
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/math/VectorInt.h"

namespace Extensions {

namespace detail {
// Truncation toward zero; NaN and values outside the int range give INT_MIN (always out of range).
inline int TruncIndex(float v) {
    if (!(v >= -2147483648.0f && v < 2147483648.0f)) return INT_MIN;
    return static_cast<int>(v);
}
template <class T>
bool ElementExists(const Engine::Ref<T>& e) {
    return static_cast<bool>(e);
}
template <class T>
bool ElementExists(T* e) {
    if constexpr (std::is_base_of_v<Engine::Object, T>) {
        return Engine::Exists(e);
    } else {
        return e != nullptr;
    }
}
template <class T>
bool ElementExists(const std::shared_ptr<T>& e) {
    return e != nullptr;
}
}  // namespace detail

template <class T>
using Tri = std::vector<std::vector<std::vector<T>>>;

class ArrayTriExtension {
public:
    // True when an index is negative or beyond the array. The lengths of mas[0] and mas[0][0] are taken
    // for every row, and the row actually addressed is checked as well, so a ragged array is never read
    // outside its rows.
    template <class T>
    static bool CheckOutOfRange(const Tri<T>& arr, int x, int y, int z) {
        if (x < 0 || y < 0 || z < 0) return true;
        if (static_cast<std::size_t>(x) >= arr.size()) return true;
        if (static_cast<std::size_t>(z) >= arr[0].size()) return true;
        if (static_cast<std::size_t>(y) >= arr[0][0].size()) return true;
        if (static_cast<std::size_t>(z) >= arr[x].size()) return true;
        return static_cast<std::size_t>(y) >= arr[x][z].size();
    }

    template <class T>
    static T GetElement(const Tri<T>& mas, int x, int z, int y) {
        if (CheckOutOfRange(mas, x, y, z)) return T{};
        return mas[x][z][y];
    }
    template <class T>
    static T GetElement(const Tri<T>& mas, const Engine::Vector3& vector) {
        return GetElement(mas, detail::TruncIndex(vector.x), detail::TruncIndex(vector.z),
                          detail::TruncIndex(vector.y));
    }

    template <class T>
    static bool SetElement(Tri<T>& mas, const T& element, int x, int z, int y) {
        if (CheckOutOfRange(mas, x, y, z)) return false;
        mas[x][z][y] = element;
        return true;
    }
    template <class T>
    static bool SetElement(Tri<T>& mas, const T& element, const Engine::Vector3& vector) {
        return SetElement(mas, element, detail::TruncIndex(vector.x), detail::TruncIndex(vector.z),
                          detail::TruncIndex(vector.y));
    }

    // Every existing element in the box trunc(position - size) .. trunc(position + size), ends included.
    template <class T>
    static std::vector<T> GetElements(const Tri<T>& mas, const Engine::Vector3& position, const Engine::Vector3& size) {
        std::vector<T> out;
        const long long x0 = detail::TruncIndex(position.x - size.x), x1 = detail::TruncIndex(position.x + size.x);
        const long long z0 = detail::TruncIndex(position.z - size.z), z1 = detail::TruncIndex(position.z + size.z);
        const long long y0 = detail::TruncIndex(position.y - size.y), y1 = detail::TruncIndex(position.y + size.y);
        if (mas.empty()) return out;
        // Only indices inside the array can yield anything: clamp the walk to them.
        const long long xs = std::max(0LL, x0), xe = std::min<long long>(x1, static_cast<long long>(mas.size()) - 1);
        for (long long x = xs; x <= xe; ++x) {
            const long long zs = std::max(0LL, z0),
                            ze = std::min<long long>(z1, static_cast<long long>(mas[0].size()) - 1);
            for (long long z = zs; z <= ze; ++z) {
                const long long ys = std::max(0LL, y0);
                const long long ye =
                    mas[0].empty() ? -1 : std::min<long long>(y1, static_cast<long long>(mas[0][0].size()) - 1);
                for (long long y = ys; y <= ye; ++y) {
                    if (CheckOutOfRange(mas, static_cast<int>(x), static_cast<int>(y), static_cast<int>(z))) continue;
                    const T& e = mas[x][z][y];
                    if (detail::ElementExists(e)) out.push_back(e);
                }
            }
        }
        return out;
    }

    // Position of the first element equal to `item` (a destroyed object equals none); (0, 0, 0) when none.
    template <class T, class V>
    static Engine::Vector3Int FindIndex(const Tri<T>& matrix, const V& item) {
        for (std::size_t x = 0; x < matrix.size(); ++x)
            for (std::size_t z = 0; z < matrix[x].size(); ++z)
                for (std::size_t y = 0; y < matrix[x][z].size(); ++y)
                    if (matrix[x][z][y] == item) return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(z)};
        return Engine::Vector3Int::Zero();
    }

    // Positions of every element that is `item`.
    template <class T, class V>
    static std::vector<Engine::Vector3Int> FindIndexes(const Tri<T>& matrix, const V& item) {
        std::vector<Engine::Vector3Int> out;
        for (std::size_t x = 0; x < matrix.size(); ++x)
            for (std::size_t z = 0; z < matrix[x].size(); ++z)
                for (std::size_t y = 0; y < matrix[x][z].size(); ++y)
                    if (matrix[x][z][y] == item)
                        out.push_back({static_cast<int>(x), static_cast<int>(y), static_cast<int>(z)});
        return out;
    }

    // The first element that satisfies the predicate, or T's default.
    template <class T, class P>
    static T FindOrDefault(const Tri<T>& matrix, P predicateExpression) {
        for (const auto& plane : matrix)
            for (const auto& row : plane)
                for (const auto& e : row)
                    if (predicateExpression(e)) return e;
        return T{};
    }
};

}  // namespace Extensions
