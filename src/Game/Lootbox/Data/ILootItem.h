#pragma once
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game {

// One possible result of a box: the item id, units granted and relative weight.
class ILootItem {
public:
    virtual ~ILootItem() = default;
    virtual std::int32_t ResultId() const = 0;
    virtual std::int32_t ItemCount() const = 0;
    virtual float Weight() const = 0;
};

ENGINE_INTERFACE(ILootItem, "Game.ILootItem");

}  // namespace Game
