/*
 * Registers the component and writes one mute state to each listed sound asset, skipping empty
 * entries; unlisted assets keep theirs.
 */
#include "CommonCode/Scriptable/AudioEvents/AudioManager.h"

#include "engine/types/TypeRegistry.h"

namespace SciptableObjects::AudioEvents {

ENGINE_TYPE(AudioManager, "SciptableObjects.AudioEvents.AudioManager").Base<Engine::Component>();

void AudioManager::Mute(bool state) {
    for (const auto& asset : AudioEvents)
        if (asset) asset->Mute = state;
}

}  // namespace SciptableObjects::AudioEvents
