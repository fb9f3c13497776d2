/*
 * Throws std::logic_error on every call to UpdateQuestState, so the caller must expect an
 * exception.
 */
#include "Systems/QuestSystem/Observers/UseQuestObserver.h"

#include <stdexcept>

namespace Systems::QuestSystem::Observers {

void UseQuestObserver::UpdateQuestState() {
    throw std::logic_error("UseQuestObserver::UpdateQuestState is not implemented");
}

}  // namespace Systems::QuestSystem::Observers
