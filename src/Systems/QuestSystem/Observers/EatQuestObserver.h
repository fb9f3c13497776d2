#pragma once
// Counts "Eat" reports of a listed id (counter "o_eat" + suffix, not clamped) up to "Count" (required).
#include <string>

#include "Systems/QuestSystem/PlayerSignal.h"
#include "Systems/QuestSystem/Observers/SignalQuestObserver.h"

namespace Systems::QuestSystem::Observers {

class EatQuestObserver : public SignalQuestObserver<PlayerSignal, std::string, std::string> {
public:
    void SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                            const std::shared_ptr<Configurations::QuestCondition>& condition) override;
    void SetInitialProgress() override;
    void UpdateQuestState() override;

protected:
    void OnReport(std::string, std::string) override;
};

}  // namespace Systems::QuestSystem::Observers
