#pragma once
// The design values of one workbench kind: the design record name it applies to, its Workbench type,
// its level (compared with a recipe's WorkbenchLevel) and TimeDiscard (carried, not read by the game).
#include <cstdint>
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Game::Craft::Workbenches {

class IWorkbenchBalance {
public:
    virtual ~IWorkbenchBalance() = default;
    virtual const std::string& ObjectId() const = 0;
    virtual void SetObjectId(std::string value) = 0;
    virtual std::int32_t WorkbenchType() const = 0;
    virtual void SetWorkbenchType(std::int32_t value) = 0;
    virtual std::int32_t Level() const = 0;
    virtual void SetLevel(std::int32_t value) = 0;
    virtual const std::string& TimeDiscard() const = 0;
    virtual void SetTimeDiscard(std::string value) = 0;
};

ENGINE_INTERFACE(IWorkbenchBalance, "Game.Craft.Workbenches.IWorkbenchBalance");

}  // namespace Game::Craft::Workbenches
