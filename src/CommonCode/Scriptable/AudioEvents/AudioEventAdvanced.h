#pragma once
// A sound asset with one clip and fixed volume and pitch.
#include "CommonCode/Scriptable/AudioEvents/AudioEvent.h"

namespace SciptableObjects::AudioEvents {

class AudioEventAdvanced : public AudioEvent {
public:
    using AudioEvent::AudioEvent;

    virtual Engine::AudioClipPtr AudioClip() const = 0;
    virtual float Volume() const = 0;
    virtual float Pitch() const = 0;
    virtual void SetPitch(float pitch) = 0;
};

}  // namespace SciptableObjects::AudioEvents
