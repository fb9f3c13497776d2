#pragma once
// One sound of a sound machine, played on the source it is given when entered.
// Enter: with an audio, a random clip on AudioSource, then a fade toward a random volume of the
// audio's range. Exit: with an audio, a fade of its source to 0. IsActive: the source exists and plays.
// IsEnded: always. Invoke: not implemented (throws).
#include <memory>

#include "CommonCode/Patterns/SimpleStateMachine/SimpleState.h"
#include "CommonCode/Scriptable/AudioEvents/ScriptableFadingAudio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "Systems/SoundSystem/SoundStateMachine.h"

namespace Systems::SoundSystem {

class SoundState : public Patterns::Portable::SimpleStateMachine::SimpleState<SoundStateMachine> {
public:
    SoundState(OwnerHandle machine, std::shared_ptr<SciptableObjects::AudioEvents::ScriptableFadingAudio> audio);

    std::shared_ptr<SciptableObjects::AudioEvents::ScriptableFadingAudio> Audio;
    Engine::Ref<Engine::AudioSource> AudioSource;

    void Invoke() override;
    bool IsActive() override;
    bool IsEnded() override { return true; }
    void Enter() override;
    void Exit() override;
};

}  // namespace Systems::SoundSystem
