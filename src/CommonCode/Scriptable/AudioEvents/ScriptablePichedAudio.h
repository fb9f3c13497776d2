#pragma once
// A random sound whose pitch rises with an input step.
//
// UpdatePitch(input): ExtraPitch = PitchPerInput x input clamped to -MaxInput..MaxInput (with the
// defaults, 0.08 a step, within -0.4 and 0.4). Play(source): nothing while muted or without clips;
// otherwise, without pausing, the source gets a random clip and the pitch random(Pitch) + ExtraPitch,
// its playback time is set to StartTimeCutted, and the clip plays once as a one-shot at a random
// volume scale in Volume (the source's own volume stays). Draws: clip, pitch, volume.
#include "CommonCode/Scriptable/AudioEvents/ScriptableAudioRandom.h"

namespace SciptableObjects::AudioEvents {

class ScriptablePichedAudio : public ScriptableAudioRandom {
public:
    ENGINE_SETTINGS_ASSET(ScriptablePichedAudio)
    using ScriptableAudioRandom::ScriptableAudioRandom;

    float MaxInput = 5.0f;
    float PitchPerInput = 0.08f;
    // Shared by every user of the asset.
    float ExtraPitch = 0.0f;

    void Play(Engine::AudioSource* source) override;
    using ScriptableAudioRandom::Play;
    virtual void UpdatePitch(int input);
};

}  // namespace SciptableObjects::AudioEvents
