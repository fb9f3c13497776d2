#pragma once
// A three-dimensional grid of cells, stored x-major as _elements[x][z][y] (the innermost array is a
// vertical column). Cells are (x, y, z) with y up; every walk goes x, then z, then y, ascending, so
// the first cell holding a part is its bottom cell. A cell outside the grid reads as empty and is
// never written ("[Matrix] Insert Index Exception" is logged instead).
//
// T is a handle type (Engine::Ref for scene parts): an element "exists" as the grid helpers of
// ArrayTriExtension define it, so a destroyed part reads as an empty cell.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "CommonCode/Portable/Extensions/ArrayTriExtension.h"
#include "CommonCode/Portable/Extensions/Pair.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/VectorInt.h"

namespace Game::BuildSystem {

std::string CellText(const Engine::Vector3Int& cell);

namespace detail {
template <class T>
std::string ElementText(const T& element) {
    if constexpr (requires { element->ToString(); }) {
        return Extensions::detail::ElementExists(element) ? element->ToString() : std::string("null");
    } else {
        return "element";
    }
}
}  // namespace detail

template <class T>
class Matrix3D {
public:
    using Elements = Extensions::Tri<T>;
    using Cells = std::vector<Extensions::Pair<T, Engine::Vector3Int>>;

    Matrix3D() = default;
    Matrix3D(std::int32_t id, const Engine::Vector3Int& size, const Engine::Quaternion& rotation)
        : Id(id), MatrixRotation(rotation), _elements(Resize(size)) {}
    virtual ~Matrix3D() = default;

    std::int32_t Id = 0;
    Engine::Quaternion MatrixRotation = Engine::Quaternion::Identity();

    const Elements& GetElements() const { return _elements; }
    void SetElements(Elements elements) { _elements = std::move(elements); }

    // (X, Y, Z) read from the first row and the first column; zero when there are no cells.
    Engine::Vector3Int Size() const {
        if (_elements.empty() || _elements[0].empty()) return Engine::Vector3Int::Zero();
        return {static_cast<int>(_elements.size()), static_cast<int>(_elements[0][0].size()),
                static_cast<int>(_elements[0].size())};
    }

    // New empty arrays of size.x rows of size.z columns of size.y cells (negative lengths count as 0).
    static Elements Resize(const Engine::Vector3Int& size) {
        const auto len = [](int n) { return static_cast<std::size_t>(n > 0 ? n : 0); };
        return Elements(len(size.x), std::vector<std::vector<T>>(len(size.z), std::vector<T>(len(size.y))));
    }

    bool Contains(const Engine::Vector3Int& cell) const {
        return !Extensions::ArrayTriExtension::CheckOutOfRange(_elements, cell.x, cell.y, cell.z);
    }

    T operator[](const Engine::Vector3Int& cell) const { return GetElement(cell); }
    T GetElement(const Engine::Vector3Int& cell) const {
        return Extensions::ArrayTriExtension::GetElement(_elements, cell.x, cell.z, cell.y);
    }

    // Writes the cell; outside the grid nothing is written and the error is logged.
    bool SetElement(const Engine::Vector3Int& cell, const T& part) {
        if (Extensions::ArrayTriExtension::SetElement(_elements, part, cell.x, cell.z, cell.y)) return true;
        Engine::Debug::LogError("[Matrix] Insert Index Exception " + detail::ElementText(part) + " in " +
                                CellText(cell));
        return false;
    }

    // The part into size.y cells upward from cell (none when size.y is 0).
    void SetElementWithSize(const Engine::Vector3Int& cell, const T& part, const Engine::Vector3Int& size) {
        for (int i = 0; i < size.y; ++i) SetElement(cell + Engine::Vector3Int::Up() * i, part);
    }

    void RemoveElement(const T& part) { ReplaceElement(part, T{}); }

    // Every cell holding this very part (identity) gets `other`. An empty `part` matches nothing.
    void ReplaceElement(const T& part, const T& other) {
        if (!Extensions::detail::ElementExists(part)) return;
        for (auto& row : _elements)
            for (auto& column : row)
                for (auto& cell : column)
                    if (cell == part) cell = other;
    }

    // action(content, cell) for every cell, empty ones included, in scan order.
    void ForEachElement(const std::function<void(const T&, const Engine::Vector3Int&)>& action) const {
        for (std::size_t x = 0; x < _elements.size(); ++x)
            for (std::size_t z = 0; z < _elements[x].size(); ++z)
                for (std::size_t y = 0; y < _elements[x][z].size(); ++y)
                    action(_elements[x][z][y],
                           Engine::Vector3Int(static_cast<int>(x), static_cast<int>(y), static_cast<int>(z)));
    }

    // (part, cell) for every non-empty cell of the box cell ± extent, in scan order.
    Cells NotNullElementsPositions(const Engine::Vector3Int& cell, const Engine::Vector3Int& extent) const {
        Cells out;
        for (int x = cell.x - extent.x; x <= cell.x + extent.x; ++x)
            for (int z = cell.z - extent.z; z <= cell.z + extent.z; ++z)
                for (int y = cell.y - extent.y; y <= cell.y + extent.y; ++y) {
                    const Engine::Vector3Int q(x, y, z);
                    if (T e = GetElement(q); Extensions::detail::ElementExists(e)) out.emplace_back(e, q);
                }
        return out;
    }

    // Every cell holding this very part, in scan order.
    std::vector<Engine::Vector3Int> FindIndexes(const T& part) const {
        if (!Extensions::detail::ElementExists(part)) return {};
        return Extensions::ArrayTriExtension::FindIndexes(_elements, part);
    }
    // The part's first (bottom) cell; (0, 0, 0) when it holds none.
    Engine::Vector3Int FindIndex(const T& part) const {
        auto cells = FindIndexes(part);
        return cells.empty() ? Engine::Vector3Int::Zero() : cells.front();
    }

protected:
    Elements _elements;
};

}  // namespace Game::BuildSystem
