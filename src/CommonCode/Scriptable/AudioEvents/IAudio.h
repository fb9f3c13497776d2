#pragma once
// A sound that plays itself on an audio source the caller supplies.
#include "engine/audio/AudioSource.h"

namespace SciptableObjects::AudioEvents {

class IAudio {
public:
    virtual ~IAudio() = default;
    virtual void Play(Engine::AudioSource* source) = 0;
};

}  // namespace SciptableObjects::AudioEvents
