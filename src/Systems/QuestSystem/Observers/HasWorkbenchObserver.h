#pragma once
// Completes when "AddWorkbench<type>|<level>" is recorded (type = the condition's first id, level
// = "Level"; both required), at once at set-up when the recorder already holds it.
#include <memory>
#include <string>

#include "Systems/QuestSystem/EventAggregatorSignal.h"
#include "Systems/QuestSystem/Events/EventAggregator.h"
#include "Systems/QuestSystem/Observers/SignalQuestObserver.h"

namespace Systems::QuestSystem::Observers {

class HasWorkbenchObserver : public SignalQuestObserver<EventAggregatorSignal, std::string> {
public:
    void Construct(std::shared_ptr<EventAggregatorSignal> signal, std::shared_ptr<Events::EventAggregator> aggregator);

    void SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                            const std::shared_ptr<Configurations::QuestCondition>& condition) override;
    void UpdateQuestState() override;

    const std::string& AwaitedName() const { return _awaitedName; }

protected:
    void OnReport(std::string name) override;

private:
    std::shared_ptr<Events::EventAggregator> _aggregator;
    std::string _awaitedName;
};

}  // namespace Systems::QuestSystem::Observers
