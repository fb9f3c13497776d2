#pragma once
// The kind of an animator parameter as the character code stores it. Trigger has the number of Bool,
// so a trigger is read and written as a bool.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::Character::Animation {

enum class ParameterType : std::int32_t { Int = 1, Float = 2, Bool = 3, Trigger = 3 };

ENGINE_ENUM(ParameterType, "Game.Character.Animation.ParameterType", Int, Float, Bool, Trigger);

}  // namespace Game::Character::Animation
