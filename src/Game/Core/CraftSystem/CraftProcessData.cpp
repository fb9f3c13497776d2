/*
 * Works out when a craft ends and how far it has come, looks up the rows of its recipe, and turns
 * an instant craft's account into one text column and back. The registration runs during static
 * initialisation. Recipe rows are looked up again on every call and nothing is kept in the record.
 * TakenText and SetTakenText mirror each other, so a change of format has to be made in both and
 * must still read rows already stored.
 */
#include "Game/Core/CraftSystem/CraftProcessData.h"

#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/RecipeRows.h"
#include "Game/Core/DataBase/GameTables.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/Invariant.h"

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
    // StartTime has to be set by now, because the setter compares against it: 3 crafts of 2.5
    // seconds end 7.5 seconds after the start.
    SetEndTime(now.AddSeconds(static_cast<double>(seconds)));
    TimeLeft = endTime_ - StartTime;
}

float CraftProcessData::Progress() const {
    const double total = TotalTime().TotalSeconds();
    // Moves only when TimeLeft is refreshed: with a total of 10 seconds and 4 left it gives 0.6.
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

std::optional<std::string> CraftProcessData::TakenText() const {
    if (!TakenByInstantCraft) return std::nullopt;
    std::string text;
    // The empty text marks the first item, which gets no comma: 2 of item 5 and 1 of item 9 for 30
    // coins become "5:2,9:1;30".
    for (const auto& [id, count] : TakenByInstantCraft->Items)
        text += (text.empty() ? "" : ",") + std::to_string(id) + ":" + std::to_string(count);
    return text + ";" + std::to_string(TakenByInstantCraft->Coins);
}

void CraftProcessData::SetTakenText(std::optional<std::string> text) {
    TakenByInstantCraft.reset();
    if (!text) return;
    const std::string_view all(*text);
    const auto semicolon = all.rfind(';');
    Taken taken;
    bool readable = semicolon != std::string_view::npos;
    if (readable) {
        const auto coins = Engine::Invariant::ParseInt32(all.substr(semicolon + 1));
        readable = coins && *coins >= 0;
        if (readable) taken.Coins = *coins;
    }
    // The first bad item ends the loop through readable. An item without a colon has no count and
    // is bad, as is a count of 0 or less.
    for (std::string_view items = readable ? all.substr(0, semicolon) : std::string_view();
         readable && !items.empty();) {
        const auto comma = items.find(',');
        const std::string_view item = items.substr(0, comma);
        items = comma == std::string_view::npos ? std::string_view() : items.substr(comma + 1);
        const auto colon = item.find(':');
        const auto id = Engine::Invariant::ParseInt32(item.substr(0, colon));
        const auto count =
            colon == std::string_view::npos ? std::nullopt : Engine::Invariant::ParseInt32(item.substr(colon + 1));
        readable = id && count && *count > 0;
        if (readable) taken.Items.emplace_back(*id, *count);
    }
    if (!readable) {
        Engine::Debug::LogError("[CraftProcessData] The instant craft of place " + std::to_string(InstanceId) +
                                " has an unreadable account of what it took ('" + *text +
                                "'): a cancel refunds nothing");
        // Drops what was read before the bad part: "5:2,x;30" must not leave item 5 and the 30
        // coins behind.
        taken = {};
    }
    TakenByInstantCraft = std::move(taken);
}

std::string CraftProcessData::ToString() const {
    const auto pivots = CraftingPivots();
    return Engine::Format("StartTime: {0} ; EndTime: {1}; IsInitialized:{2} ; CraftingPivots.Lenght: {3}", StartTime,
                          endTime_, IsInitialized(), pivots ? pivots->size() : std::size_t{0});
}

}  // namespace Game::Craft
