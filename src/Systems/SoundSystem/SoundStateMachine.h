#pragma once
// A machine of background sounds keyed by ambient type, cross-fading between two audio sources.
//
// - InitializeStateMachine(): a new code-built machine, both sources at volume 0, one SoundState per
//   entry of possibleStates (same order); no current state.
// - SetState(type): not initialized: the warning "finiteStateMachine == null.", then initialized, the
//   type not applied. Else the first entry of the type (none: nothing), the first state with its audio;
//   the current one changes nothing; otherwise the new state plays on the source the current one does
//   not use (the very first on ActiveAudioSource) while the current one fades out; a fade-out still
//   running on that source from an earlier state is stopped first, so it cannot silence the new sound.
// - CheckState(): a current state whose source has stopped is entered again once more than `delay`
//   seconds of game time have passed since setTime; then setTime = now and a new delay in 2..5.
#include <memory>
#include <vector>

#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"
#include "CommonCode/Patterns/SimpleStateMachine/SimpleStateMachine.h"
#include "Systems/SoundSystem/PairStateSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Systems::SoundSystem {

class SoundState;

class SoundStateMachine : public Engine::Component {
public:
    using Machine = Patterns::Portable::SimpleStateMachine::SimpleStateMachine<SoundStateMachine, SoundState>;

    // Scene data.
    Engine::Ref<Engine::AudioSource> ActiveAudioSource;
    Engine::Ref<Engine::AudioSource> LastAudioSource;
    std::vector<PairStateSound> possibleStates;

    std::vector<std::shared_ptr<SoundState>> _soundsStates;
    std::shared_ptr<Machine> _simpleStateMachine;
    Patterns::RangedFloat::RangedFloatValue delay{2.0f, 5.0f, 2.0f};
    float setTime = 0.0f;

    SoundStateMachine() = default;
    // A copy builds its own machine.
    SoundStateMachine(const SoundStateMachine& other);

    void InitializeStateMachine();
    void SetState(AmbientSoundType type);
    void CheckState();

    // The current state (none before the first SetState).
    std::shared_ptr<SoundState> CurrentState() const;
    // The type of the current state's entry, when there is a current state.
    const PairStateSound* CurrentPair() const;
};

}  // namespace Systems::SoundSystem
