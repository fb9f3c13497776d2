#pragma once
// Scene records of the sound machines: which fading sound answers an ambient type, and the serialized
// pairs nothing reads.
#include <memory>
#include <vector>

#include "CommonCode/Scriptable/AudioEvents/ScriptableFadingAudio.h"
#include "Systems/SoundSystem/AmbientSoundType.h"
#include "engine/core/Ref.h"

namespace Systems::SoundSystem {

class SoundState;
class SoundZone;

struct PairStateSound {
    AmbientSoundType Type = AmbientSoundType::Ocean;
    std::shared_ptr<SciptableObjects::AudioEvents::ScriptableFadingAudio> Audio;
    std::shared_ptr<Systems::SoundSystem::SoundState> SoundState;  // nothing sets it
};

struct PairAwalibleStateSound {
    std::shared_ptr<SciptableObjects::AudioEvents::ScriptableFadingAudio> ContiniousAudio;
    std::vector<AmbientSoundType> AwalibleTypes;
};

struct Pair_AmbientState_SoundZones {
    AmbientSoundType Type = AmbientSoundType::Ocean;
    std::vector<Engine::Ref<SoundZone>> zones;
};

template <class K, class V>
struct Pair {
    K key{};
    V value{};
};

}  // namespace Systems::SoundSystem
