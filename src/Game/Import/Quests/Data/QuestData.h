#pragma once
// One imported quest definition (design sheet "QuestsConfig"). JSON members and sheet columns as
// registered below; Rewards, Lifetime and HasLifetime are neither serialized nor columns.
//
// - RequiredQuestId(): the ';'-separated ids of "requiredQuestId", parsed on first use and kept;
//   pieces that are not 32-bit numbers are dropped; empty or blank text gives no ids.
// - Lifetime(): "lifetime" x 1000 (milliseconds); HasLifetime(): "lifetime" above 0.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CommonCode/Portable/CoreLogic/Common/Data/Entity.h"
#include "Game/Core/DataBase/SheetNameAttribute.h"
#include "Game/Import/Quests/Data/QuestEnums.h"

namespace Game::Import::Quests::Data {

class QuestData : public Olm::Brennick::CoreLogic::Common::Data::LongEntity {
public:
    QuestMentor Mentor() const { return _mentor; }
    std::int32_t Priority() const { return _priority; }
    std::int32_t DialogueId() const { return _dialogueId; }
    const std::vector<std::int32_t>& RequiredQuestId() const;
    std::int64_t Lifetime() const { return static_cast<std::int64_t>(_lifetime) * 1000; }
    bool HasLifetime() const { return _lifetime > 0; }

    QuestMentor _mentor = QuestMentor::Undefined;
    std::int32_t _priority = 0;
    std::int32_t _dialogueId = 0;
    std::string _requiredQuestIdsString;
    std::int32_t _lifetime = 0;
    mutable std::optional<std::vector<std::int32_t>> _requiredQuestIds;

    std::string Description;
    std::int64_t TaskId = 0;  // the task definition that decides completion
    std::string Hint;
    std::string GoalTitle;
    std::int32_t Expereince = 0;  // only its being above 0 is used
    bool AlwaysCount = false;     // the task counts while the quest is still disabled
    bool IsAutoCollect = false;   // a completed quest is collected at once
    bool IsNeedShowMiniPopup = false;
    // Item id -> amount pushed as reward requests on collection; nothing fills it.
    std::optional<std::map<std::int32_t, std::int32_t>> Rewards;
};

}  // namespace Game::Import::Quests::Data

#define QUEST_DATA_MEMBER(m) &Game::Import::Quests::Data::QuestData::m
ENGINE_TYPE_AS(ImportQuestsQuestData, Game::Import::Quests::Data::QuestData, "Game.Import.Quests.Data.QuestData")
    .Base<Olm::Brennick::CoreLogic::Common::Data::LongEntity>()
    .Attribute(SheetImporter::Importer::SheetNameAttribute("QuestsConfig"))
    .Field("id", static_cast<std::int64_t Game::Import::Quests::Data::QuestData::*>(QUEST_DATA_MEMBER(_id)))
    .With(SheetImporter::Importer::SheetNameAttribute(std::vector<std::string>{"Id", "ID"}))
    .Field("mentor", QUEST_DATA_MEMBER(_mentor))
    .With(SheetImporter::Importer::SheetNameAttribute("Quest character"))
    .Field("priority", QUEST_DATA_MEMBER(_priority))
    .With(SheetImporter::Importer::SheetNameAttribute("Quest priority"))
    .Field("dialogueId", QUEST_DATA_MEMBER(_dialogueId))
    .With(SheetImporter::Importer::SheetNameAttribute("Quest dialog"))
    .Field("requiredQuestId", QUEST_DATA_MEMBER(_requiredQuestIdsString))
    .With(SheetImporter::Importer::SheetNameAttribute("Quest required"))
    .Field("lifetime", QUEST_DATA_MEMBER(_lifetime))
    .With(SheetImporter::Importer::SheetNameAttribute("Quest live time"))
    .Field("Description", QUEST_DATA_MEMBER(Description))
    .With(SheetImporter::Importer::SheetNameAttribute("Quest Description"))
    .Field("taskIds", QUEST_DATA_MEMBER(TaskId))
    .With(SheetImporter::Importer::SheetNameAttribute("Task Goal"))
    .Field("hint", QUEST_DATA_MEMBER(Hint))
    .With(SheetImporter::Importer::SheetNameAttribute("Quest hint"))
    .Field("goalTitle", QUEST_DATA_MEMBER(GoalTitle))
    .With(SheetImporter::Importer::SheetNameAttribute("Quest goal"))
    .Field("experience", QUEST_DATA_MEMBER(Expereince))
    .With(SheetImporter::Importer::SheetNameAttribute("Reward Experience"))
    .Field("alwaysCount", QUEST_DATA_MEMBER(AlwaysCount))
    .With(SheetImporter::Importer::SheetNameAttribute("AlwaysCount"))
    .Field("isAutoCollect", QUEST_DATA_MEMBER(IsAutoCollect))
    .With(SheetImporter::Importer::SheetNameAttribute("IsAutoCollect"))
    .Field("isNeedShowMiniPopup", QUEST_DATA_MEMBER(IsNeedShowMiniPopup))
    .With(SheetImporter::Importer::SheetNameAttribute("IsNeedShowMiniPopup"));
#undef QUEST_DATA_MEMBER
