#pragma once
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Components {

// The name under which an entity's design records are found.
class IBalanceIdentifier {
public:
    virtual ~IBalanceIdentifier() = default;
    virtual const std::string& BalanceId() const = 0;
    virtual void SetBalanceId(std::string value) = 0;
};

ENGINE_INTERFACE(IBalanceIdentifier, "Game.Core.Development.Components.IBalanceIdentifier");

}  // namespace Game::Core::Development::Components
