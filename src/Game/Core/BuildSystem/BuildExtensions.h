#pragma once
// Static helpers over the part grids of a build matrix (indexed [x][z][y]).
//
// - `ToVector3`, `ToRotation`, `ToObjectId`: grids of the same shape holding, per cell, the part's
//   world position, world rotation or object name cut before the first "("; an empty cell gives the
//   zero vector, the all-zero quaternion or the empty text.
// - Box scans (`NotNullCount`, `NotNullElements`): every cell from trunc(position - size) to
//   trunc(position + size) on each axis (truncation toward zero, both ends included), x outermost,
//   then z, then y; cells outside the grid are empty. A destroyed part reads as an empty cell.
#include <string>
#include <vector>

#include "CommonCode/Portable/Extensions/ArrayTriExtension.h"
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/Matrix3D.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Game::BuildSystem {

class BuildExtensions {
public:
    using Part = Engine::Ref<BuildObjectComponent>;
    using Parts = Extensions::Tri<Part>;

    static Extensions::Tri<Engine::Vector3> ToVector3(const Parts& parts);
    static Extensions::Tri<Engine::Quaternion> ToRotation(const Parts& parts);
    static Extensions::Tri<std::string> ToObjectId(const Parts& parts);
    // The object name up to (not including) its first "(".
    static std::string ObjectId(const std::string& name);

    template <class E>
    static int NotNullCount(const Matrix3D<E>& matrix, const Engine::Vector3& position, const Engine::Vector3& size) {
        return static_cast<int>(
            Extensions::ArrayTriExtension::GetElements(matrix.GetElements(), position, size).size());
    }

    // The parts of type T in the box, in scan order; a part filling several cells is listed per cell.
    template <class T, class E>
    static std::vector<Engine::Ref<T>> NotNullElements(const Matrix3D<E>& matrix, const Engine::Vector3& position,
                                                       const Engine::Vector3& size) {
        std::vector<Engine::Ref<T>> out;
        for (const E& e : Extensions::ArrayTriExtension::GetElements(matrix.GetElements(), position, size))
            if (T* t = dynamic_cast<T*>(e.Get())) out.emplace_back(t);
        return out;
    }

private:
    template <class R, class F>
    static Extensions::Tri<R> Map(const Parts& parts, const R& empty, F f) {
        Extensions::Tri<R> out(parts.size());
        for (std::size_t x = 0; x < parts.size(); ++x) {
            out[x].resize(parts[x].size());
            for (std::size_t z = 0; z < parts[x].size(); ++z) {
                out[x][z].reserve(parts[x][z].size());
                for (const Part& p : parts[x][z]) out[x][z].push_back(p ? f(*p) : empty);
            }
        }
        return out;
    }
};

}  // namespace Game::BuildSystem
