#pragma once
// Plays an intro, a loop and an outro clip back to back on its source, each once, then stops.
//
// At creation the queue [In, Loop, Out] is built, and with PlayOnAwake the track starts. Play() moves
// State on by one (Off -> In -> Loop -> Out -> Off) and, unless the new state is Off, plays that
// state's clip. Every frame, while State is not Off and the source has stopped playing, Play(). Play()
// again after the end starts over with In. Without a source the track plays nothing: Play() logs
// "[AudioTrack] <object>: no audio source" and leaves State as it was.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "CommonCode/Scriptable/AudioEvents/AudioTrackState.h"

namespace SciptableObjects::AudioEvents {

class AudioTrack : public Engine::Component {
public:
    // Scene data.
    Engine::Ref<Engine::AudioSource> Source;
    Engine::AudioClipPtr In;
    Engine::AudioClipPtr Loop;
    Engine::AudioClipPtr Out;
    AudioTrackState State = AudioTrackState::Off;
    bool PlayOnAwake = false;

    void Play();

    void OnCreate() override;
    void OnFrame() override;

private:
    std::vector<Engine::AudioClipPtr> queue_;
};

}  // namespace SciptableObjects::AudioEvents
