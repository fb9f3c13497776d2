/*
 * Lets a display read an icon, a name and a text without knowing the concrete effect type.
 */
#pragma once
// What the effects screen shows of an effect.
#include <memory>
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Engine {
// A forward declaration is enough, since Sprite is only named inside a shared_ptr here.
class Sprite;
}

namespace Effects::PowerupEffects {

class IEffectDescription {
public:
    virtual ~IEffectDescription() = default;
    virtual std::shared_ptr<Engine::Sprite> Icon() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Description() const = 0;
};

ENGINE_INTERFACE(IEffectDescription, "Effects.PowerupEffects.IEffectDescription");

}  // namespace Effects::PowerupEffects
