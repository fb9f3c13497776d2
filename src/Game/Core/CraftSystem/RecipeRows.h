#pragma once
// The recipe tables of the design database ("CraftPivot", "CraftTable") as crafting reads them: the
// rows a predicate accepts, in table order, from the data service's cache; none when the table has no
// rows at all (or there is no design data), empty when none matches.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/DataBase/DataBaseManager.h"

namespace Game::Craft {

template <class Row, class P>
std::optional<std::vector<std::shared_ptr<Row>>> RecipeRows(P&& predicate) {
    auto service = Game::DataBase::DataBaseManager::BalanceDataService();
    if (!service) return std::nullopt;
    return service->GetRecords<Row, Row>(std::forward<P>(predicate));
}

}  // namespace Game::Craft
