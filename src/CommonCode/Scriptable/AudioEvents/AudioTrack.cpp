/*
 * Play() both starts the track and moves it on, and OnFrame calls it again each time the source
 * falls silent. State is the only position kept, so it also picks the clip from the queue built in
 * OnCreate.
 */
#include "CommonCode/Scriptable/AudioEvents/AudioTrack.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace SciptableObjects::AudioEvents {

ENGINE_TYPE(AudioTrack, "SciptableObjects.AudioEvents.AudioTrack")
    .Base<Engine::Component>()
    .Field("State", &AudioTrack::State)
    .Field("PlayOnAwake", &AudioTrack::PlayOnAwake);

void AudioTrack::OnCreate() {
    queue_ = {In, Loop, Out};
    if (PlayOnAwake) Play();
}

void AudioTrack::Play() {
    Engine::AudioSource* source = Source.Get();
    if (!source) {
        Engine::Debug::LogError("[AudioTrack] " + Owner()->Name() + ": no audio source", this);
        return;
    }
    // Out wraps to Off, (3 + 1) % 4 = 0, and the return below then keeps State - 1 from indexing
    // the queue with Off.
    State = static_cast<AudioTrackState>((static_cast<int>(State) + 1) % 4);
    if (State == AudioTrackState::Off) return;
    source->SetClip(queue_[static_cast<std::size_t>(State) - 1]);
    source->Play();
}

void AudioTrack::OnFrame() {
    if (State != AudioTrackState::Off && Source && !Source->IsPlaying()) Play();
}

}  // namespace SciptableObjects::AudioEvents
