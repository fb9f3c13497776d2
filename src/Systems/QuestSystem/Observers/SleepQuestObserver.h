/*
 * Binds the signal-listening base to PlayerSignal, whose reports carry two texts, so listening and
 * unlistening follow the component's enabled state.
 */
#pragma once
// Completes on any "Sleep" report.
#include <string>

#include "Systems/QuestSystem/PlayerSignal.h"
#include "Systems/QuestSystem/Observers/SignalQuestObserver.h"

namespace Systems::QuestSystem::Observers {

class SleepQuestObserver : public SignalQuestObserver<PlayerSignal, std::string, std::string> {
public:
    void SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                            const std::shared_ptr<Configurations::QuestCondition>& condition) override;
    void UpdateQuestState() override;

protected:
    // The first text is the event name; the second is not looked at.
    void OnReport(std::string, std::string) override;
};

}  // namespace Systems::QuestSystem::Observers
