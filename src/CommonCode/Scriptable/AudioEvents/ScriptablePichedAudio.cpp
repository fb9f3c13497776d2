/*
 * UpdatePitch only stores an offset that the next Play adds to its random pitch, so a sound
 * already playing keeps its pitch until then.
 */
#include "CommonCode/Scriptable/AudioEvents/ScriptablePichedAudio.h"

#include "CommonCode/Patterns/RangedFloat/LimitsExtension.h"
#include "engine/math/Mathf.h"
#include "engine/types/TypeRegistry.h"

namespace SciptableObjects::AudioEvents {

using Patterns::RangedFloat::LimitsExtension;

ENGINE_TYPE(ScriptablePichedAudio, "SciptableObjects.AudioEvents.ScriptablePichedAudio")
    .Base<ScriptableAudioRandom>()
    .Field("MaxInput", &ScriptablePichedAudio::MaxInput)
    .Field("PitchPerInput", &ScriptablePichedAudio::PitchPerInput);

void ScriptablePichedAudio::UpdatePitch(int input) {
    // With the defaults, input 3 gives 0.24, and input 7 is clamped to 5 and gives 0.4.
    ExtraPitch = PitchPerInput * Engine::Mathf::Clamp(static_cast<float>(input), -MaxInput, MaxInput);
}

void ScriptablePichedAudio::Play(Engine::AudioSource* source) {
    if (!CanPlay(source, "ScriptablePichedAudio")) return;
    // Drawn once and kept, because the source's clip and the one-shot must be the same pick.
    Engine::AudioClipPtr clip = RandomClip();
    source->SetClip(clip);
    source->SetPitch(LimitsExtension::RandomValue(Pitch) + ExtraPitch);
    source->SetPlaybackTime(StartTimeCutted);
    source->PlayOneShot(clip, LimitsExtension::RandomValue(Volume));
}

}  // namespace SciptableObjects::AudioEvents
