#pragma once
// A random pick from several clips at a random volume and pitch.
//
// Play(source): nothing while muted or without clips; otherwise the source is paused and given a clip
// picked at random, a random volume in Volume and a random pitch in Pitch (in that order of draws), its
// playback time set to StartTimeCutted, and played. PlayPitch(source, p) takes the pitch
// min + p x (max - min) of Pitch instead, p clamped to 0..1. Play(source, delay) plays the first clip
// at a random volume and pitch after `delay` seconds, without pausing and from the start.
#include <optional>
#include <vector>

#include "CommonCode/Patterns/RangedFloat/RangedFloat.h"
#include "CommonCode/Scriptable/AudioEvents/AudioEvent.h"

namespace SciptableObjects::AudioEvents {

class ScriptableAudioRandom : public AudioEvent {
public:
    ENGINE_SETTINGS_ASSET(ScriptableAudioRandom)
    using AudioEvent::AudioEvent;

    // Set by content; AudioManager switches Mute for the whole run.
    bool Mute = false;
    std::vector<Engine::AudioClipPtr> Clips;
    Patterns::RangedFloat::RangedFloat Volume{0.9f, 1.0f};  // within 0 to 1
    Patterns::RangedFloat::RangedFloat Pitch{0.9f, 1.1f};   // within 0 to 2
    float StartTimeCutted = 0.0f;                           // seconds

    void Play(Engine::AudioSource* source) override;
    virtual void PlayPitch(Engine::AudioSource* source, float pitchPercents);
    void Play(Engine::AudioSource* source, float delay);

protected:
    // Not muted, with clips, on a source that exists (else the base's error line).
    bool CanPlay(const Engine::AudioSource* source, const char* kind) const;
    Engine::AudioClipPtr RandomClip() const;

private:
    void PlayOn(Engine::AudioSource* source, std::optional<float> pitch);
};

}  // namespace SciptableObjects::AudioEvents
