#pragma once
// Plays the hit sound of the struck object on every `BattleSystem::DamageReceived` (hits of 0 too):
// the first `Tuples` row of the target's `SourceName`, on its damage receiver's audio source; a target
// without balance record that is the player gets `_defaultAudioPlayer`. No row, no sound.
// `InitializeEditor()` (authoring) rebuilds `Tuples` from every design row with `MaxHealth` > 0: the
// stone sound for names containing "Stone", "Rock" or "Smithy" (case-sensitive), else the default.
#include <memory>
#include <vector>

#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "Game/Core/ECS/Systems/BattleSoundConfig.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

class BattleSoundSystem : public Patterns::ECS::AbstractSystem {
public:
    using Audio = std::shared_ptr<SciptableObjects::AudioEvents::AudioEvent>;

    void Subscribe() override;
    void Unsubscribe() override;
    void ProcessDamageReceived(BattleSystem::DamageReceived& e);
    void InitializeEditor();

    Audio _defaultAudio, _defaultAudioStone, _defaultAudioPlayer;  // scene data
    std::vector<BattleSoundConfig> Tuples;                         // scene data
};

ENGINE_TYPE(BattleSoundSystem, "Game.Core.Development.Systems.BattleSoundSystem").Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game::Core::Development::Systems
