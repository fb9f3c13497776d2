#pragma once
// One fixed clip at a fixed volume and pitch, played as a one-shot.
//
// Play(source): nothing with volume 0 or without a clip; otherwise the source is paused, given the
// clip, the volume and the pitch, and plays the clip once as a one-shot. PlayPitch(source, pitch)
// does the same with that pitch.
#include "CommonCode/Scriptable/AudioEvents/AudioEventAdvanced.h"

namespace SciptableObjects::AudioEvents {

class ScriptableAudio : public AudioEventAdvanced {
public:
    ENGINE_SETTINGS_ASSET(ScriptableAudio)
    using AudioEventAdvanced::AudioEventAdvanced;

    // Set by content.
    Engine::AudioClipPtr _clip;
    float _volume = 1.0f;  // 0 to 1
    float _pitch = 1.0f;   // 0 to 2

    void Play(Engine::AudioSource* source) override;
    Engine::AudioClipPtr AudioClip() const override { return _clip; }
    float Volume() const override { return _volume; }
    float Pitch() const override { return _pitch; }
    void SetPitch(float pitch) override { _pitch = pitch; }
    virtual void PlayPitch(Engine::AudioSource* source, float pitch);
};

}  // namespace SciptableObjects::AudioEvents
