#pragma once
// Counts "GetItem" reports of a listed id with a count above 0 (counter "o_getItem" + suffix), the
// sum clamped to 0..target ("Count", "0" when absent). Disabled, it stops listening like the rest.
#include <string>

#include "Systems/QuestSystem/InventorySignal.h"
#include "Systems/QuestSystem/Observers/SignalQuestObserver.h"

namespace Systems::QuestSystem::Observers {

class GetItemQuestObserver : public SignalQuestObserver<InventorySignal, std::string, std::string, std::string> {
public:
    void SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                            const std::shared_ptr<Configurations::QuestCondition>& condition) override;
    void SetInitialProgress() override;
    void UpdateQuestState() override;

protected:
    void OnReport(std::string, std::string, std::string) override;

private:
    int reported_ = 0;
};

}  // namespace Systems::QuestSystem::Observers
