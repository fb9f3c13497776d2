/*
 * Answers a state update with std::logic_error and leaves progress and completion as they are.
 */
#include "Systems/QuestSystem/Observers/ParameterQuestObserver.h"

#include <stdexcept>

namespace Systems::QuestSystem::Observers {

void ParameterQuestObserver::UpdateQuestState() {
    throw std::logic_error("ParameterQuestObserver::UpdateQuestState is not implemented");
}

}  // namespace Systems::QuestSystem::Observers
