#pragma once
// On set-up and on every "GetItem" report of a listed id, adds the inventory's whole count of
// the listed items to its counter ("o_hasItem" + suffix), clamped to 0..target ("Count", "0" when
// absent). The counter so adds the whole holding on each evaluation.
#include <string>

#include "Systems/QuestSystem/InventorySignal.h"
#include "Systems/QuestSystem/Observers/SignalQuestObserver.h"

namespace Systems::QuestSystem::Observers {

class HasItemQuestObserver : public SignalQuestObserver<InventorySignal, std::string, std::string, std::string> {
public:
    void SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                            const std::shared_ptr<Configurations::QuestCondition>& condition) override;
    void UpdateQuestState() override;

protected:
    void OnReport(std::string, std::string, std::string) override;

private:
    long long HeldCount() const;
};

}  // namespace Systems::QuestSystem::Observers
