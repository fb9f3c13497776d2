#pragma once
// A game-over message with a name; nothing creates one yet.
#include <string>

#include "Architecture/EventManager/IEventData.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GameOver {

class GameOverEvent : public Architecture::EventManager::IEventData {
public:
    std::string Name;
};

ENGINE_TYPE(GameOverEvent, "Game.GameOver.GameOverEvent").Implements<Architecture::EventManager::IEventData>();

}  // namespace Game::GameOver
