/*
 * Both ways to play meet in PlayPitch, which makes its checks before it touches the source, so a
 * refused play leaves the source as it was.
 */
#include "CommonCode/Scriptable/AudioEvents/ScriptableAudio.h"

#include "engine/types/TypeRegistry.h"

namespace SciptableObjects::AudioEvents {

ENGINE_TYPE(AudioEventAdvanced, "SciptableObjects.AudioEvents.AudioEventAdvanced").Base<AudioEvent>();
ENGINE_TYPE(ScriptableAudio, "SciptableObjects.AudioEvents.ScriptableAudio")
    .Base<AudioEventAdvanced>()
    .Field("_volume", &ScriptableAudio::_volume)
    .Field("_pitch", &ScriptableAudio::_pitch);

void ScriptableAudio::Play(Engine::AudioSource* source) { PlayPitch(source, Pitch()); }

void ScriptableAudio::PlayPitch(Engine::AudioSource* source, float pitch) {
    // HasSource comes last, so a silent or clipless asset returns before the source is looked at.
    if (Volume() == 0.0f || !AudioClip() || !HasSource(source, "ScriptableAudio")) return;
    source->Pause();
    source->SetClip(AudioClip());
    // Volume and pitch are written to the source itself and are not put back after the sound.
    source->SetVolume(Volume());
    source->SetPitch(pitch);
    source->PlayOneShot(AudioClip());
}

}  // namespace SciptableObjects::AudioEvents
