#pragma once
// The build matrix's view of a part: the id of the matrix holding it (0 = none).
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem {

class IMatrixPart {
public:
    virtual ~IMatrixPart() = default;
    virtual std::int32_t MatrixId() const = 0;
    virtual void SetMatrixId(std::int32_t value) = 0;
};

ENGINE_INTERFACE(IMatrixPart, "Game.BuildSystem.IMatrixPart");

}  // namespace Game::BuildSystem
