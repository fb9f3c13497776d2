#pragma once
// Mutes or unmutes a list of sound assets; the change stays on the assets for the whole run.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "CommonCode/Scriptable/AudioEvents/ScriptableAudioRandom.h"

namespace SciptableObjects::AudioEvents {

class AudioManager : public Engine::Component {
public:
    std::vector<std::shared_ptr<ScriptableAudioRandom>> AudioEvents;

    // Every listed asset that exists.
    void Mute(bool state);
};

}  // namespace SciptableObjects::AudioEvents
