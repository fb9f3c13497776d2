#pragma once
// A named sun direction of the day; carried, nothing uses it.
#include <string>

#include "engine/math/Vector3.h"

namespace Systems::Weather {

struct DaySettings {
    std::string name;
    Engine::Vector3 sunRotation;
};

}  // namespace Systems::Weather
