/*
 * Varies and plays the object's sound once at start, then schedules the object's removal, so
 * copies spawned together do not sound identical.
 */
#include "CommonCode/Tools/Firefly/FireflyParticleAudio2.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/random/Random.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Firefly {

ENGINE_TYPE(FireflyParticleAudio2, "Tools.Firefly.FireflyParticleAudio2").Base<Engine::Component>();

void FireflyParticleAudio2::OnStart() {
    audioSource = Owner()->GetComponent<Engine::AudioSource>();
    if (auto* source = audioSource.Get()) {
        // The offset is added to the source's own pitch: pitch 1 with randomizer 1 ends between
        // 0.5 and 1.5.
        source->SetPitch(source->Pitch() + Engine::Random::Range(-pitchRandomizer / 2.0f, pitchRandomizer / 2.0f));
        source->SetVolume(source->Volume() + Engine::Random::Range(-volumeRandomizer / 2.0f, volumeRandomizer / 2.0f));
        source->Play();
    }
    // Outside the check above, so an object without a sound source is removed too.
    Engine::Runtime::Current().Destroy(Owner(), lifetime);
}

}  // namespace Tools::Firefly
