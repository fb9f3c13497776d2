#pragma once
// Accepts a condition and never completes it: what it should watch is not decided yet.
#include "Systems/QuestSystem/Observers/QuestAbstractObserver.h"

namespace Systems::QuestSystem::Observers {

class HarvesterQuestObserver : public QuestAbstractObserver {
public:
    // Not implemented: throws std::logic_error. Nothing calls it.
    void UpdateQuestState() override;
};

}  // namespace Systems::QuestSystem::Observers
