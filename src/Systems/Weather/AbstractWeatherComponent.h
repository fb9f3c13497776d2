#pragma once
// A scene component of the world's look that the day clock updates: every UpdateComponent of the
// clock's array first (the day's share 0..1 and the seconds since the last update), then every
// UpdateShaderProperties.
#include "engine/core/Component.h"

namespace Weather {

class AbstractWeatherComponent : public Engine::Component {
public:
    virtual void UpdateComponent(float dayProgress, float deltaTime) = 0;
    virtual void UpdateShaderProperties() = 0;
};

}  // namespace Weather
