#pragma once
// Counts "PlaceItem" reports of a listed id (counter "o_place" + suffix, not clamped) up to "Count".
#include <string>

#include "Systems/QuestSystem/PlayerSignal.h"
#include "Systems/QuestSystem/Observers/SignalQuestObserver.h"

namespace Systems::QuestSystem::Observers {

class PlaceQuestObserver : public SignalQuestObserver<PlayerSignal, std::string, std::string> {
public:
    void SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                            const std::shared_ptr<Configurations::QuestCondition>& condition) override;
    void SetInitialProgress() override;
    void UpdateQuestState() override;

protected:
    void OnReport(std::string, std::string) override;
};

}  // namespace Systems::QuestSystem::Observers
