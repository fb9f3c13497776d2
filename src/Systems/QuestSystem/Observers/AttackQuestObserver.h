#pragma once
// Completes on an "Attack" report whose target id and weapon id are both listed (one list serves
// as targets and weapons).
#include <string>

#include "Systems/QuestSystem/AttackSignal.h"
#include "Systems/QuestSystem/Observers/SignalQuestObserver.h"

namespace Systems::QuestSystem::Observers {

class AttackQuestObserver : public SignalQuestObserver<AttackSignal, std::string, std::string, std::string> {
public:
    void SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                            const std::shared_ptr<Configurations::QuestCondition>& condition) override;
    void UpdateQuestState() override;

protected:
    void OnReport(std::string, std::string, std::string) override;
};

}  // namespace Systems::QuestSystem::Observers
