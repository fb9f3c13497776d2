#pragma once
// The kinds of background sound a zone asks for; AdditiveSoundState is kept for the scenes but
// nothing uses it (both sound machines are keyed by AmbientSoundType).
#include "engine/types/TypeRegistry.h"

namespace Systems::SoundSystem {

enum class AmbientSoundType { Ocean = 0, Beach = 1, Jungle = 2, Meadow = 3, Underwater = 4 };
enum class AdditiveSoundState { Wind = 0, Seaguls = 1 };

}  // namespace Systems::SoundSystem

ENGINE_ENUM_AS(SystemsSoundSystemAmbientSoundType, Systems::SoundSystem::AmbientSoundType,
               "Systems.SoundSystem.AmbientSoundType", Ocean, Beach, Jungle, Meadow, Underwater);
ENGINE_ENUM_AS(SystemsSoundSystemAdditiveSoundState, Systems::SoundSystem::AdditiveSoundState,
               "Systems.SoundSystem.AdditiveSoundState", Wind, Seaguls);
