/*
 * Registers the audio interface and base asset with the type system, and gives derived assets a
 * shared check to make before playing. The registered names are separate strings, so renaming a
 * class leaves them unchanged.
 */
#include "CommonCode/Scriptable/AudioEvents/AudioEvent.h"

#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace SciptableObjects::AudioEvents {

ENGINE_INTERFACE(IAudio, "SciptableObjects.AudioEvents.IAudio");
ENGINE_TYPE(AudioEvent, "SciptableObjects.AudioEvents.AudioEvent").Implements<IAudio>();

bool AudioEvent::HasSource(const Engine::AudioSource* source, const char* kind) const {
    if (Engine::Exists(source)) return true;
    Engine::Debug::LogError(std::string("[") + kind + "] " + Name() + ": no audio source to play on");
    return false;
}

}  // namespace SciptableObjects::AudioEvents
