#pragma once
// The JSON form of a box's results: {"pairs":[{"itemId":5,"chance":0.2}, ...]}.
#include <cstdint>
#include <vector>

#include "engine/types/TypeRegistry.h"

namespace Game {

struct PairIntFloat {
    std::int32_t itemId = 1;
    float chance = 0.1f;
};

struct PairIntFloatArray {
    // A new array holds five pairs of item 1 at chance 0.1.
    std::vector<PairIntFloat> pairs = std::vector<PairIntFloat>(5);
};

ENGINE_TYPE(PairIntFloat, "Game.PairIntFloat")
    .Field("itemId", &PairIntFloat::itemId)
    .Field("chance", &PairIntFloat::chance);
ENGINE_TYPE(PairIntFloatArray, "Game.PairIntFloatArray").Field("pairs", &PairIntFloatArray::pairs);

}  // namespace Game
