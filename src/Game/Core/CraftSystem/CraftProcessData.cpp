#include "Game/Core/CraftSystem/CraftProcessData.h"

#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/RecipeRows.h"
#include "Game/Core/DataBase/GameTables.h"
#include "engine/text/Format.h"

namespace Game::Craft {

namespace {
// The game table gets its row class (the slot's table "CraftingData").
const bool registered = Game::DataBase::GameTables::Register<CraftProcessData>("CraftProcessData");
}  // namespace

CraftProcessData::CraftProcessData(std::int32_t instanceId, std::int32_t recipeId, float timeForOne,
                                   std::int32_t multiplier, Engine::DateTime now)
    : InstanceId(instanceId),
      PivotRecepieId(recipeId),
      SingleCraftTime(timeForOne),
      Multiplier(multiplier),
      StartTime(now) {
    const float seconds = static_cast<float>(multiplier) * timeForOne;
    SetEndTime(now.AddSeconds(static_cast<double>(seconds)));
    TimeLeft = endTime_ - StartTime;
}

float CraftProcessData::Progress() const {
    const double total = TotalTime().TotalSeconds();
    return static_cast<float>((TotalTime() - TimeLeft).TotalSeconds() / total);
}

std::optional<CraftPivots> CraftProcessData::CraftingPivots() const {
    const std::int32_t recipe = PivotRecepieId;
    return RecipeRows<Game::DataBase::Classes::CraftPivot>(
        [recipe](const Game::DataBase::Classes::CraftPivot& p) { return p.RecepieId == recipe; });
}

std::optional<CraftRecords> CraftProcessData::Records() const {
    return CraftController::GetCraftRecords(PivotRecepieId);
}

std::string CraftProcessData::ToString() const {
    const auto pivots = CraftingPivots();
    return Engine::Format("StartTime: {0} ; EndTime: {1}; IsInitialized:{2} ; CraftingPivots.Lenght: {3}", StartTime,
                          endTime_, IsInitialized(), pivots ? pivots->size() : std::size_t{0});
}

}  // namespace Game::Craft
