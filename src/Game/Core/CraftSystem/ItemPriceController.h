#pragma once
// The coin price of the ingredients the player lacks for a recipe (the price of an instant craft).
//
// - CalculatePrice(records): the rows that lack for the model's current multiplier, priced by GetPrice;
//   0 when nothing lacks.
// - GetPrice(records): for each row, missing = ResourceCount - owned (at least 0). An item no recipe
//   makes costs 2^tier a piece; an item a recipe makes costs the price of that recipe's own lacking
//   ingredients (for `missing` crafts, each priced for one craft's shortfall) times missing, plus
//   1 + the recipe's Time / 12 (seconds) in a time sum that is cut to a whole number at the end.
//   A chain of recipes deeper than MaxDepth stops there with an error (a loop in the design data).
// The model and its inventory are read at each call; the model is held through a handle.
#include <cstdint>
#include <optional>

#include "Game/Core/CraftSystem/CraftModel.h"
#include "engine/core/Ref.h"

namespace Game::Craft {

class ItemPriceController {
public:
    static constexpr int MaxDepth = 8;

    explicit ItemPriceController(CraftModel* model) : model_(model) {}

    std::int32_t CalculatePrice(const std::optional<CraftRecords>& records) const;

private:
    std::int32_t GetPrice(const CraftRecords& records, bool forceLack, int depth) const;
    std::int64_t Owned(std::int32_t itemId) const;

    Engine::Ref<CraftModel> model_;
};

}  // namespace Game::Craft
