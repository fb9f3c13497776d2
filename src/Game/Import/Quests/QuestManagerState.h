#pragma once
// The imported quest module's saved record, stored as JSON under "Game.Import.Quests.QuestManagerState":
// a format version (nothing reads it) and one state per quest id.
#include <cstdint>
#include <map>
#include <memory>

#include "Game/Import/Quests/Data/IConfig.h"
#include "Game/Import/Quests/State/QuestState.h"

namespace Game::Import::Quests {

// Marker of the module's saved record.
class IQuestManagerState {
public:
    virtual ~IQuestManagerState() = default;
};

class QuestManagerState : public IQuestManagerState {
public:
    QuestManagerState() = default;
    explicit QuestManagerState(std::int32_t version) : version(version) {}
    // A new state for every definition of the source, under its id.
    QuestManagerState(std::int32_t version, const Data::IConfig<std::int64_t, Data::QuestData>& source);

    std::int32_t version = 0;
    std::map<std::int64_t, std::shared_ptr<State::QuestState>> QuestStates;
};

}  // namespace Game::Import::Quests

ENGINE_INTERFACE_AS(ImportQuestsIQuestManagerState, Game::Import::Quests::IQuestManagerState,
                    "Game.Import.Quests.IQuestManagerState");
ENGINE_TYPE_AS(ImportQuestsQuestManagerState, Game::Import::Quests::QuestManagerState,
               "Game.Import.Quests.QuestManagerState")
    .Implements<Game::Import::Quests::IQuestManagerState>()
    .Field("version", &Game::Import::Quests::QuestManagerState::version)
    .Field("QuestStates", &Game::Import::Quests::QuestManagerState::QuestStates);
