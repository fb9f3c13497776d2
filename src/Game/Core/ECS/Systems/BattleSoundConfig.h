#pragma once
// One row of the hit-sound table: the `SourceName` of a struck object and its sound.
#include <memory>
#include <string>

#include "CommonCode/Scriptable/AudioEvents/AudioEvent.h"

namespace Game::Core::Development::Systems {

class BattleSoundConfig {
public:
    std::string BalanceId;
    std::shared_ptr<SciptableObjects::AudioEvents::AudioEvent> Sound;
};

}  // namespace Game::Core::Development::Systems
