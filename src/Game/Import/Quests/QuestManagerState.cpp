/*
 * Fills a fresh record with one new QuestState per definition; a null definition gets no entry, so
 * its id stays absent.
 */
#include "Game/Import/Quests/QuestManagerState.h"

namespace Game::Import::Quests {

QuestManagerState::QuestManagerState(std::int32_t version, const Data::IConfig<std::int64_t, Data::QuestData>& source)
    : version(version) {
    for (const auto& [id, data] : source.Entities())
        if (data) QuestStates[id] = std::make_shared<State::QuestState>(data);
}

}  // namespace Game::Import::Quests
