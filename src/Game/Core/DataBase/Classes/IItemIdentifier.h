#pragma once
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

// Anything that names an item by its id.
class IItemIdentifier {
public:
    virtual ~IItemIdentifier() = default;
    virtual std::int32_t Id() const = 0;
    virtual void SetId(std::int32_t id) = 0;
};

ENGINE_INTERFACE(IItemIdentifier, "Game.DataBase.Classes.IItemIdentifier");

}  // namespace Game::DataBase::Classes
