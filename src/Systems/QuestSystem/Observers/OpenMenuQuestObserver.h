#pragma once
// Completes on an "OpenMenu" recording while the recorder's "OpenMenu" value is the menu "Name".
// Earlier recordings do not count: a quest added by a menu opening needs a later opening.
#include <memory>
#include <string>

#include "Systems/QuestSystem/EventAggregatorSignal.h"
#include "Systems/QuestSystem/Events/EventAggregator.h"
#include "Systems/QuestSystem/Observers/SignalQuestObserver.h"

namespace Systems::QuestSystem::Observers {

class OpenMenuQuestObserver : public SignalQuestObserver<EventAggregatorSignal, std::string> {
public:
    void Construct(std::shared_ptr<EventAggregatorSignal> signal, std::shared_ptr<Events::EventAggregator> aggregator);

    void SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                            const std::shared_ptr<Configurations::QuestCondition>& condition) override;
    void UpdateQuestState() override;

protected:
    void OnReport(std::string name) override;

private:
    std::shared_ptr<Events::EventAggregator> _aggregator;
    std::string _menuName;
};

}  // namespace Systems::QuestSystem::Observers
