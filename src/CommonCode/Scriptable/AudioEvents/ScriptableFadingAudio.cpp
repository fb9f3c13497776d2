/*
 * Each Fade overload builds a routine and hands it to Start, which keeps one fade per asset. The
 * routines are static and take the source, target and speed by value, so they never read the asset
 * while they run. They check the source again after each frame, as it may vanish between frames.
 */
#include "CommonCode/Scriptable/AudioEvents/ScriptableFadingAudio.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace SciptableObjects::AudioEvents {

ENGINE_TYPE(ScriptableFadingAudio, "SciptableObjects.AudioEvents.ScriptableFadingAudio")
    .Base<ScriptableAudioRandom>()
    .Field("FadeSpeed", &ScriptableFadingAudio::FadeSpeed);

namespace {
// The geometric fade closes only a share of the gap per frame, so without this margin it could go
// on long after the difference is too small to hear.
constexpr float kCloseEnough = 0.05f;
}

// fade_ and runner_ are left empty, so the first Fade on the copy cannot stop the routine of the
// original.
ScriptableFadingAudio::ScriptableFadingAudio(const ScriptableFadingAudio& other)
    : ScriptableAudioRandom(other), FadeSpeed(other.FadeSpeed) {}

void ScriptableFadingAudio::Fade(float targetVolume, Engine::AudioSource* source, Engine::Component* handler) {
    Start(handler, GeometricFade(source, targetVolume, FadeSpeed));
}

void ScriptableFadingAudio::Fade(float volume, float targetVolume, Engine::AudioSource* source,
                                 Engine::Component* handler) {
    Start(handler, LinearFade(source, volume, targetVolume, FadeSpeed));
}

void ScriptableFadingAudio::Start(Engine::Component* handler, Engine::Routine routine) {
    if (runner_) Engine::StopRoutine(fade_);
    runner_ = handler;
    fade_ = Engine::StartRoutine(handler, std::move(routine));
}

Engine::Routine ScriptableFadingAudio::GeometricFade(Engine::Ref<Engine::AudioSource> source, float target,
                                                     float speed) {
    while (source && std::fabs(source->Volume() - target) > kCloseEnough) {
        const float volume = source->Volume();
        // From 0 to 1 at speed 1 with frames of 0.1 s, the volume goes 0.1, 0.19, 0.271. The clamp
        // keeps a long frame from overshooting the target.
        source->SetVolume(volume + (target - volume) * Engine::Mathf::Clamp01(Engine::Time::Delta() * speed));
        co_await Engine::NextFrame{};
    }
}

Engine::Routine ScriptableFadingAudio::LinearFade(Engine::Ref<Engine::AudioSource> source, float from, float target,
                                                  float speed) {
    const float duration = 1.0f / speed;
    float elapsed = 0.0f;
    // The extra frame time lets one step run at or past the full duration. With a duration of 1
    // and frames of 0.4 s, elapsed is 0, 0.4, 0.8, 1.2; as 1.2 < 1.4 that step runs, clamps to 1
    // and sets the target, and 1.6 ends the loop.
    while (elapsed < duration + Engine::Time::Delta()) {
        if (!source) co_return;
        source->SetVolume(from + (target - from) * Engine::Mathf::Clamp01(elapsed / duration));
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::Delta();
    }
}

}  // namespace SciptableObjects::AudioEvents
