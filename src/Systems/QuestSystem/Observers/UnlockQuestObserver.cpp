/*
 * Raises std::logic_error when asked to update, leaving quest and condition data as they were.
 */
#include "Systems/QuestSystem/Observers/UnlockQuestObserver.h"

#include <stdexcept>

namespace Systems::QuestSystem::Observers {

void UnlockQuestObserver::UpdateQuestState() {
    throw std::logic_error("UnlockQuestObserver::UpdateQuestState is not implemented");
}

}  // namespace Systems::QuestSystem::Observers
