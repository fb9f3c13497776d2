#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Lootbox/Data/ILootItem.h"
#include "engine/types/TypeRegistry.h"

namespace Game {

// The contents of one box: its item id, name and possible results in order.
class ILootbox {
public:
    virtual ~ILootbox() = default;
    virtual std::int32_t Id() const = 0;
    virtual void SetId(std::int32_t value) = 0;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string value) = 0;
    virtual std::vector<std::shared_ptr<ILootItem>> Results() const = 0;
};

ENGINE_INTERFACE(ILootbox, "Game.ILootbox");

}  // namespace Game
