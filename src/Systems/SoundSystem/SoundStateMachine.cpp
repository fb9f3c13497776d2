/*
 * Plays background sounds by moving one state at a time between two audio sources.
 * InitializeStateMachine builds the states, SetState chooses the next one and gives it a source,
 * and the state's Enter and Exit start and fade the sound. CheckState, called repeatedly, replays
 * the current state after its clip has ended. Entries and states are linked by their shared audio
 * object, not by index.
 */
#include "Systems/SoundSystem/SoundStateMachine.h"

#include "Systems/SoundSystem/SoundState.h"

#include "Architecture/Common/Exceptions.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Systems::SoundSystem {

ENGINE_TYPE(SoundStateMachine, "Systems.SoundSystem.SoundStateMachine").Base<Engine::Component>();

SoundState::SoundState(OwnerHandle machine, std::shared_ptr<SciptableObjects::AudioEvents::ScriptableFadingAudio> audio)
    : SimpleState(std::move(machine)), Audio(std::move(audio)) {}

void SoundState::Invoke() { throw Architecture::NotImplementedException("SoundState.Invoke is not implemented"); }

bool SoundState::IsActive() {
    const Engine::AudioSource* source = AudioSource.Get();
    return source && source->IsPlaying();
}

// Runs on a change of state and also from CheckState, so each replay draws a new target volume
// from the audio's range.
void SoundState::Enter() {
    if (!Audio) return;
    Engine::AudioSource* source = AudioSource.Get();
    Audio->Play(source);
    const float volume = Engine::Random::Range(Audio->Volume.MinValue(), Audio->Volume.MaxValue());
    if (source) Audio->Fade(volume, source, Entity());
}

void SoundState::Exit() {
    if (!Audio) return;
    if (Engine::AudioSource* source = AudioSource.Get()) Audio->Fade(0.0f, source, Entity());
}

// The states and the machine are left out on purpose: they refer to the component they were built
// for, so a shared set would drive the other component's sources. The copy has no current state
// until it is initialized.
SoundStateMachine::SoundStateMachine(const SoundStateMachine& other)
    : Engine::Component(other),
      ActiveAudioSource(other.ActiveAudioSource),
      LastAudioSource(other.LastAudioSource),
      possibleStates(other.possibleStates),
      delay(other.delay),
      setTime(other.setTime) {}

void SoundStateMachine::InitializeStateMachine() {
    _simpleStateMachine = std::make_shared<Machine>(Engine::Ref<SoundStateMachine>(this));
    if (auto* source = ActiveAudioSource.Get()) source->SetVolume(0.0f);
    if (auto* source = LastAudioSource.Get()) source->SetVolume(0.0f);
    // Dropping the old states keeps SetState from finding one that belongs to the previous
    // machine. The new states have no source yet; SetState assigns it.
    _soundsStates.clear();
    for (const PairStateSound& pair : possibleStates) {
        auto state = std::make_shared<SoundState>(Engine::Ref<SoundStateMachine>(this), pair.Audio);
        _soundsStates.push_back(state);
        _simpleStateMachine->AddState(state);
    }
}

std::shared_ptr<SoundState> SoundStateMachine::CurrentState() const {
    return _simpleStateMachine ? _simpleStateMachine->CurrentState() : nullptr;
}

// Returns the first entry with the current audio, so when two entries share one audio the type may
// differ from the one requested. The pointer leads into possibleStates and is valid only until
// that vector changes.
const PairStateSound* SoundStateMachine::CurrentPair() const {
    const auto current = CurrentState();
    if (!current) return nullptr;
    for (const PairStateSound& pair : possibleStates)
        if (pair.Audio == current->Audio) return &pair;
    return nullptr;
}

void SoundStateMachine::SetState(AmbientSoundType type) {
    if (!_simpleStateMachine) {
        Engine::Debug::LogWarning("finiteStateMachine == null.", this);
        InitializeStateMachine();
        return;
    }
    const PairStateSound* entry = nullptr;
    for (const PairStateSound& pair : possibleStates)
        if (pair.Type == type) {
            entry = &pair;
            break;
        }
    if (!entry) return;
    std::shared_ptr<SoundState> next;
    for (const auto& state : _soundsStates)
        if (state->Audio == entry->Audio) {
            next = state;
            break;
        }
    const std::shared_ptr<SoundState> current = _simpleStateMachine->CurrentState();
    // This exit must come before the source is assigned, or asking for the current sound again
    // would move its state to the other source.
    if (!next || next == current) return;
    // The sources alternate: the first state gets ActiveAudioSource, the second LastAudioSource,
    // the third ActiveAudioSource again.
    if (!current)
        next->AudioSource = ActiveAudioSource;
    else
        next->AudioSource = current->AudioSource == ActiveAudioSource ? LastAudioSource : ActiveAudioSource;
    // A state that left this source a moment ago may still be fading it out: that fade would silence
    // the new sound, so it ends here.
    for (const auto& state : _soundsStates)
        if (state != next && state->Audio && state->AudioSource == next->AudioSource) {
            Engine::RoutineHandle fade = state->Audio->RunningFade();
            Engine::StopRoutine(fade);
        }
    // The source must be set before this call, since Enter plays on whatever AudioSource then
    // holds.
    _simpleStateMachine->ChangeState(next);
}

void SoundStateMachine::CheckState() {
    const std::shared_ptr<SoundState> current = CurrentState();
    if (!current || current->IsActive()) return;
    const float now = Engine::Time::GameTime();
    // The wait counts from the last replay, not from the end of the clip. With setTime 10 and a
    // delay of 3, a clip ending at 12 is replayed after 13, but one ending at 40 is replayed at
    // the next check.
    if (!(now - setTime > delay.Value())) return;
    setTime = now;
    delay.SetValue(Engine::Random::Range(delay.MinValue(), delay.MaxValue()));
    current->Enter();
}

}  // namespace Systems::SoundSystem
