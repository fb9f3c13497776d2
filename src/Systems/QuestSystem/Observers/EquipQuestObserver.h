/*
 * Connects inventory reports to a one-shot quest condition, with set-up, filtering and completion
 * as separate overrides.
 */
#pragma once
// Completes on an "EquipItem" report of a listed id.
#include <string>

#include "Systems/QuestSystem/InventorySignal.h"
#include "Systems/QuestSystem/Observers/SignalQuestObserver.h"

namespace Systems::QuestSystem::Observers {

class EquipQuestObserver : public SignalQuestObserver<InventorySignal, std::string, std::string, std::string> {
public:
    void SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                            const std::shared_ptr<Configurations::QuestCondition>& condition) override;
    void UpdateQuestState() override;

protected:
    // Takes the action, the item id and a third text that the implementation ignores, so a
    // report's amount has no effect.
    void OnReport(std::string, std::string, std::string) override;
};

}  // namespace Systems::QuestSystem::Observers
