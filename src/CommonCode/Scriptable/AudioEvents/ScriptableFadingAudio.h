#pragma once
// A random sound whose source's volume is faded over frames by a routine on a runner component.
//
// One fade runs per asset: Fade stops the fade this asset started last (on whatever source) while its
// runner exists, then starts the new one on `handler` and remembers it.
// - Fade(target, source, handler), geometric: each frame, when the source is gone or its volume is
//   within 0.05 of the target, the fade ends; else volume += (target - volume) x clamp01(frame time x
//   FadeSpeed). It stops near the target without setting it.
// - Fade(volume, target, source, handler), linear over 1 / FadeSpeed seconds from `volume`; its last
//   step sets exactly the target.
// FadeSpeed is read when a fade starts. A handler whose object is inactive runs nothing (the routine
// start logs it).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "CommonCode/Scriptable/AudioEvents/ScriptableAudioRandom.h"

namespace SciptableObjects::AudioEvents {

class ScriptableFadingAudio : public ScriptableAudioRandom {
public:
    ENGINE_SETTINGS_ASSET(ScriptableFadingAudio)
    using ScriptableAudioRandom::ScriptableAudioRandom;
    ScriptableFadingAudio() = default;
    // A copy has no running fade.
    ScriptableFadingAudio(const ScriptableFadingAudio& other);

    float FadeSpeed = 1.0f;

    void Fade(float targetVolume, Engine::AudioSource* source, Engine::Component* handler);
    void Fade(float volume, float targetVolume, Engine::AudioSource* source, Engine::Component* handler);

    // The running fade, empty when none runs.
    const Engine::RoutineHandle& RunningFade() const { return fade_; }

private:
    void Start(Engine::Component* handler, Engine::Routine routine);
    static Engine::Routine GeometricFade(Engine::Ref<Engine::AudioSource> source, float target, float speed);
    static Engine::Routine LinearFade(Engine::Ref<Engine::AudioSource> source, float from, float target, float speed);

    Engine::RoutineHandle fade_;
    Engine::Ref<Engine::Component> runner_;
};

}  // namespace SciptableObjects::AudioEvents
