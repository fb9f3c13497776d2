/*
 * Answers an update request with std::logic_error and touches no quest or condition progress.
 */
#include "Systems/QuestSystem/Observers/TimerQuestObserver.h"

#include <stdexcept>

namespace Systems::QuestSystem::Observers {

void TimerQuestObserver::UpdateQuestState() {
    throw std::logic_error("TimerQuestObserver::UpdateQuestState is not implemented");
}

}  // namespace Systems::QuestSystem::Observers
