#include "CommonCode/Scriptable/ScriptableEvents/IntScriptableEvent.h"

#include <cmath>
#include <limits>

namespace Effects::ScriptableEvents {

std::int32_t IntScriptableEvent::Truncate(float value) {
    if (std::isnan(value)) return 0;
    // The float nearest below 2^31 is 2^31 - 128: anything at 2^31 or above is held at the top.
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace Effects::ScriptableEvents
