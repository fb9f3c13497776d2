#pragma once
// The companion rows of the imported quest definitions: one reward (sheet "QuestRewards") and the
// quest-to-task link. Nothing in the module reads either.
#include <cstdint>

#include "Game/Core/DataBase/SheetNameAttribute.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Import::Quests::Data {

struct QuestRewards {
    std::int32_t QuestId = 0;
    std::int32_t ItemId = 0;
    std::int32_t Count = 0;
};

struct QuestConfig {
    std::int64_t Id = 0;
    std::int64_t TaskId = 0;
};

}  // namespace Game::Import::Quests::Data

ENGINE_TYPE_AS(ImportQuestsQuestRewards, Game::Import::Quests::Data::QuestRewards,
               "Game.Import.Quests.Data.QuestRewards")
    .Attribute(SheetImporter::Importer::SheetNameAttribute("QuestRewards"))
    .Field("QuestId", &Game::Import::Quests::Data::QuestRewards::QuestId)
    .Field("ItemId", &Game::Import::Quests::Data::QuestRewards::ItemId)
    .Field("Count", &Game::Import::Quests::Data::QuestRewards::Count);
ENGINE_TYPE_AS(ImportQuestsQuestConfig, Game::Import::Quests::Data::QuestConfig, "Game.Import.Quests.Data.QuestConfig")
    .Field("Id", &Game::Import::Quests::Data::QuestConfig::Id)
    .Field("TaskId", &Game::Import::Quests::Data::QuestConfig::TaskId);
