#pragma once
// The craft check as bits: ResourcesLack 1, WrongCraftSource 2, SourceLevel 4, NoRecipe 8; Value adds
// the bits of the flags set. UpdateMask does nothing, ContainsError is always true and Result always
// NotCraft (the checks live in CraftModel).
#include <cstdint>

#include "Game/Core/CraftSystem/CanCraftResult.h"
#include "Game/Core/CraftSystem/CraftRuntimeData.h"

namespace Game::Craft {

class CraftMask {
public:
    bool ResourcesLack = false;
    bool WrongCraftSource = false;
    bool SourceLevel = false;
    bool NoRecipe = false;

    std::int32_t Value() const {
        return (ResourcesLack ? 1 : 0) + (WrongCraftSource ? 2 : 0) + (SourceLevel ? 4 : 0) + (NoRecipe ? 8 : 0);
    }
    void UpdateMask(const Game::Craft::CraftRuntimeData& /*data*/) {}
    bool ContainsError(CanCraftResult /*result*/) const { return true; }
    CanCraftResult Result() const { return CanCraftResult::NotCraft; }
};

}  // namespace Game::Craft
