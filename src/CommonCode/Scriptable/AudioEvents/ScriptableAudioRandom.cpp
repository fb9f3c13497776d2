/*
 * Checks that a sound may play, then sets the source up with values drawn anew for each call.
 * Play(source) and PlayPitch share PlayOn and differ only in where the pitch comes from, while the
 * delayed Play has its own path. Subclasses reuse CanPlay and RandomClip.
 */
#include "CommonCode/Scriptable/AudioEvents/ScriptableAudioRandom.h"

#include "CommonCode/Patterns/RangedFloat/LimitsExtension.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/types/TypeRegistry.h"

namespace SciptableObjects::AudioEvents {

using Patterns::RangedFloat::LimitsExtension;

ENGINE_TYPE(ScriptableAudioRandom, "SciptableObjects.AudioEvents.ScriptableAudioRandom")
    .Base<AudioEvent>()
    .Field("Mute", &ScriptableAudioRandom::Mute)
    .Field("StartTimeCutted", &ScriptableAudioRandom::StartTimeCutted);

bool ScriptableAudioRandom::CanPlay(const Engine::AudioSource* source, const char* kind) const {
    // The order matters: a muted or empty asset stops here before HasSource can report a missing
    // source.
    return !Mute && !Clips.empty() && HasSource(source, kind);
}

Engine::AudioClipPtr ScriptableAudioRandom::RandomClip() const {
    // Needs at least one clip; callers run CanPlay first.
    return Clips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(Clips.size())))];
}

void ScriptableAudioRandom::Play(Engine::AudioSource* source) { PlayOn(source, std::nullopt); }

void ScriptableAudioRandom::PlayPitch(Engine::AudioSource* source, float pitchPercents) {
    const float p = Engine::Mathf::Clamp01(pitchPercents);
    // With Pitch 0.9 to 1.1, p = 0.25 gives 0.9 + 0.25 x 0.2 = 0.95.
    PlayOn(source, Pitch.MinValue() + p * (Pitch.MaxValue() - Pitch.MinValue()));
}

void ScriptableAudioRandom::PlayOn(Engine::AudioSource* source, std::optional<float> pitch) {
    if (!CanPlay(source, "ScriptableAudioRandom")) return;
    source->Pause();
    source->SetClip(RandomClip());
    source->SetVolume(LimitsExtension::RandomValue(Volume));
    // A given pitch skips the draw, so PlayPitch uses one random number fewer than Play.
    source->SetPitch(pitch ? *pitch : LimitsExtension::RandomValue(Pitch));
    source->SetPlaybackTime(StartTimeCutted);
    source->Play();
}

void ScriptableAudioRandom::Play(Engine::AudioSource* source, float delay) {
    if (!CanPlay(source, "ScriptableAudioRandom")) return;
    // No clip is drawn here, so the random draws are volume, then pitch.
    source->SetClip(Clips.front());
    source->SetVolume(LimitsExtension::RandomValue(Volume));
    source->SetPitch(LimitsExtension::RandomValue(Pitch));
    source->PlayDelayed(delay);
}

}  // namespace SciptableObjects::AudioEvents
