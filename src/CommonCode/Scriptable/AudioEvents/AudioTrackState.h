#pragma once
#include "engine/types/TypeRegistry.h"

namespace SciptableObjects::AudioEvents {

// Where an AudioTrack is in its sequence.
enum class AudioTrackState { Off = 0, In = 1, Loop = 2, Out = 3 };

ENGINE_ENUM(AudioTrackState, "SciptableObjects.AudioEvents.AudioTrackState", Off, In, Loop, Out);

}  // namespace SciptableObjects::AudioEvents
