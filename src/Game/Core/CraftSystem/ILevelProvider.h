#pragma once
// Where crafting takes the player level from: the player's level manager, or DummyLevelProvider until
// the player exists.
#include <cstdint>

#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Craft {

class ILevelProvider {
public:
    virtual ~ILevelProvider() = default;
    virtual std::int32_t Level() const = 0;
    // Raised with the new level when it changes.
    virtual Engine::Event<std::int32_t>& OnLevelChanged() = 0;
};

ENGINE_INTERFACE(ILevelProvider, "Game.Craft.ILevelProvider");

}  // namespace Game::Craft
