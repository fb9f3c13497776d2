#pragma once
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Components {

// An entity's persistent id within a save slot: the key of its stored rows.
class IGameIdentifier {
public:
    virtual ~IGameIdentifier() = default;
    virtual std::int32_t HandlerId() const = 0;
    virtual void SetHandlerId(std::int32_t value) = 0;
};

ENGINE_INTERFACE(IGameIdentifier, "Game.Core.Development.Components.IGameIdentifier");

}  // namespace Game::Core::Development::Components
