#pragma once
// One timed craft of one crafting place, and its row in the slot's game table "CraftingData" (one row
// per place: InstanceId is the key). The same object is the state the crafting model drives.
//
// Places: 0 the player's hands; any other value the persistent id of a workbench or an extractor;
// -1 no process (a cleared record, never written).
//
// Stored, in this order: InstanceId, PivotRecepieId (the recipe in "CraftPivot"), SingleCraftTime
// (seconds of one craft), Multiplier, StartTime and EndTime (game-clock times; stored as text to the
// whole second, so a record read back has whole-second times), InstantCraftTaken (an instant craft's
// account of what it took, below; no value for a timed craft). EndTime is never before StartTime: the
// setter replaces an earlier value by StartTime, and every writer of it goes through the setter.
// Not stored (zero and None on a record read back until it is refreshed, CraftModel::UpdateProcess):
// TimeLeft (EndTime - now at the last refresh), PastTime (TotalTime - TimeLeft) and CraftState.
// Derived: TotalTime (EndTime - StartTime); Progress = (TotalTime - TimeLeft) / TotalTime in seconds,
// finished when not below 1 (a zero TotalTime gives NaN, which counts as finished).
//
// Records are compared by identity: the data service's cache, the crafting model and the workbenches
// hold the same objects, so a change in memory is seen by every holder at once; the stored row changes
// only when a writer writes the record again (CraftController).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "Game/Core/CraftSystem/CraftRuntimeData.h"
#include "Game/Core/CraftSystem/CraftStates.h"
#include "engine/text/DateTime.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Craft {

class CraftProcessData {
public:
    static constexpr std::int32_t NoProcess = -1;

    // For the data layer's reads: InstanceId -1, every other value zero.
    CraftProcessData() = default;
    // A new process started `now`: ends multiplier x timeForOne seconds later (the product in single
    // precision); TimeLeft is that span, so Progress starts at 0.
    CraftProcessData(std::int32_t instanceId, std::int32_t recipeId, float timeForOne, std::int32_t multiplier,
                     Engine::DateTime now);

    std::int32_t InstanceId = NoProcess;
    std::int32_t PivotRecepieId = 0;
    float SingleCraftTime = 0.0f;
    std::int32_t Multiplier = 0;
    Engine::DateTime StartTime;
    const Engine::DateTime& EndTime() const { return endTime_; }
    void SetEndTime(Engine::DateTime value) { endTime_ = value < StartTime ? StartTime : value; }

    Engine::TimeSpan TimeLeft;
    Engine::TimeSpan PastTime;
    CraftStates CraftState = CraftStates::None;

    // An instant craft's own account of what it took: the items (id, count) that really left the
    // inventory, through the recipe tree, and the coins it cost. A cancel gives back exactly these;
    // without them (a timed craft, or a row stored before the column existed) it gives Records() x
    // Multiplier, which is what a timed craft took.
    struct Taken {
        std::vector<std::pair<std::int32_t, std::int32_t>> Items;
        std::int32_t Coins = 0;
    };
    std::optional<Taken> TakenByInstantCraft;
    // The stored form of TakenByInstantCraft: "id:count,id:count;coins" (no items: ";coins"). A text
    // that does not read is logged and read as nothing taken: a cancel then refunds nothing rather
    // than a guess.
    std::optional<std::string> TakenText() const;
    void SetTakenText(std::optional<std::string> text);

    Engine::TimeSpan TotalTime() const { return endTime_ - StartTime; }
    float Progress() const;
    bool IsInitialized() const { return InstanceId != NoProcess; }
    // The result rows of the recipe / its ingredient rows; none when the design table has no rows.
    std::optional<CraftPivots> CraftingPivots() const;
    std::optional<CraftRecords> Records() const;

    // No process any more: every holder of the record sees it so.
    void Clear() { InstanceId = NoProcess; }
    // "StartTime: {0} ; EndTime: {1}; IsInitialized:{2} ; CraftingPivots.Lenght: {3}"
    std::string ToString() const;

private:
    Engine::DateTime endTime_;
};

ENGINE_TYPE(CraftProcessData, "Game.Craft.CraftProcessData")
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"CraftingData"})
    .Field("InstanceId", &CraftProcessData::InstanceId)
    .With(Packages::SQLiteDatabase::PrimaryKeyAttribute{})
    .Field("PivotRecepieId", &CraftProcessData::PivotRecepieId)
    .Field("SingleCraftTime", &CraftProcessData::SingleCraftTime)
    .Field("Multiplier", &CraftProcessData::Multiplier)
    .Field("StartTime", &CraftProcessData::StartTime)
    .Property("EndTime", &CraftProcessData::EndTime, &CraftProcessData::SetEndTime)
    .Property("InstantCraftTaken", &CraftProcessData::TakenText, &CraftProcessData::SetTakenText);

}  // namespace Game::Craft
