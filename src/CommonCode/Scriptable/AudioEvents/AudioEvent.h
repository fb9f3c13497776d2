#pragma once
// Base of the sound assets. They are shared by every user and not copied per owner, so their run-time
// state (a fading asset's running fade, a pitched asset's extra pitch, Mute) is shared too.
//
// Playing on no audio source (none given, or destroyed) plays nothing and logs
// "[<Class>] <asset name>: no audio source to play on".
#include "engine/audio/AudioSource.h"
#include "engine/resources/SettingsAsset.h"
#include "CommonCode/Scriptable/AudioEvents/IAudio.h"

namespace SciptableObjects::AudioEvents {

class AudioEvent : public Engine::SettingsAsset, public IAudio {
public:
    using Engine::SettingsAsset::SettingsAsset;

    void Play(Engine::AudioSource* source) override = 0;

protected:
    // False, with the error line above, when the source is gone.
    bool HasSource(const Engine::AudioSource* source, const char* kind) const;
};

}  // namespace SciptableObjects::AudioEvents
