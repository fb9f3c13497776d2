/*
 * Answers a state update with std::logic_error, without changing progress or completion.
 */
#include "Systems/QuestSystem/Observers/LevelQuestObserver.h"

#include <stdexcept>

namespace Systems::QuestSystem::Observers {

void LevelQuestObserver::UpdateQuestState() {
    throw std::logic_error("LevelQuestObserver::UpdateQuestState is not implemented");
}

}  // namespace Systems::QuestSystem::Observers
