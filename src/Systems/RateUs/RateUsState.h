#pragma once
// The player's answer to the rate-us prompt, stored device-wide as an integer.
#include "engine/types/TypeRegistry.h"

namespace Systems::RateUs {

enum class RateUsState { None = 0, No = 1, Later = 2, Yes = 3 };

ENGINE_ENUM(RateUsState, "Systems.RateUs.RateUsState", None, No, Later, Yes);

}  // namespace Systems::RateUs
