#pragma once
// The character's gender; the number is the index of its body mesh and the stored choice.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::Character::Appearance {

enum class Gender : std::int32_t { None = -1, Male = 0, Female = 1 };

ENGINE_ENUM(Gender, "Game.Character.Appearance.Gender", None, Male, Female);

}  // namespace Game::Character::Appearance
