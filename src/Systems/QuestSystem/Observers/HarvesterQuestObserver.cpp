/*
 * Answers a state update with std::logic_error, touching neither progress nor completion.
 */
#include "Systems/QuestSystem/Observers/HarvesterQuestObserver.h"

#include <stdexcept>

namespace Systems::QuestSystem::Observers {

void HarvesterQuestObserver::UpdateQuestState() {
    throw std::logic_error("HarvesterQuestObserver::UpdateQuestState is not implemented");
}

}  // namespace Systems::QuestSystem::Observers
