#pragma once
#include <cstdint>
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

// What a loot container's design record offers: its name and how many draws fill it.
class ILootboxBalance {
public:
    virtual ~ILootboxBalance() = default;
    virtual const std::string& SourceName() const = 0;
    virtual std::int32_t LootGenerations() const = 0;
};

ENGINE_INTERFACE(ILootboxBalance, "Game.Core.Development.Systems.ILootboxBalance");

}  // namespace Game::Core::Development::Systems
