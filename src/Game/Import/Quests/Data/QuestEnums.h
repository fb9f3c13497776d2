/*
 * Declares the quest enumerations with 32-bit storage and registers their type and value names.
 */
#pragma once
// The enumerations of the imported quest definitions (values as stored).
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::Import::Quests::Data {

// The numbers are what is stored, so renumbering an existing value changes the meaning of data
// already written.
enum class QuestCompletionStatus : std::int32_t { Started = 0, Completed = 1, Collected = 2 };
enum class QuestType : std::int32_t { Undefined = 0, MainPlot = 1, Raiders = 2, Adventurer = 3, Daily = 4, Trader = 5 };
// Not interchangeable with `QuestType`: 2 and 3 correspond, but 1 is `Mia` here and `MainPlot`
// there.
enum class QuestMentor : std::int32_t { Undefined = 0, Mia = 1, Raider = 2, Adventurer = 3, Main = 4, Ginger = 5 };

// These lists repeat the enumerators by hand, so a new value must be added here as well.
ENGINE_ENUM(QuestCompletionStatus, "Game.Import.Quests.Data.QuestCompletionStatus", Started, Completed, Collected);
ENGINE_ENUM(QuestType, "Game.Import.Quests.Data.QuestType", Undefined, MainPlot, Raiders, Adventurer, Daily, Trader);
ENGINE_ENUM(QuestMentor, "Game.Import.Quests.Data.QuestMentor", Undefined, Mia, Raider, Adventurer, Main, Ginger);

}  // namespace Game::Import::Quests::Data
