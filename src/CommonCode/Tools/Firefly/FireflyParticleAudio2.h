#pragma once
// On its first frame: the sound source of the same object gets a slightly varied pitch and volume
// (each moved by a uniform random value within +-half its randomizer), plays, and the object is
// destroyed `lifetime` seconds later.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tools::Firefly {

class FireflyParticleAudio2 : public Engine::Component {
public:
    Engine::Ref<Engine::AudioSource> audioSource;
    float lifetime = 1.0f;
    float pitchRandomizer = 1.0f;
    float volumeRandomizer = 0.25f;

    void OnStart() override;
};

}  // namespace Tools::Firefly
