/*
 * Completes a one-shot condition once a workbench of a given type and level has been recorded.
 * Set-up builds the event name to wait for and asks the aggregator about it; later recordings
 * arrive through OnReport and are compared with the same name.
 */
#include "Systems/QuestSystem/Observers/HasWorkbenchObserver.h"

#include "Systems/QuestSystem/Events/EventConstants.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"
#include "engine/text/Format.h"

namespace Systems::QuestSystem::Observers {

using Events::EventConstants;
using Helpers::QuestConstants;

void HasWorkbenchObserver::Construct(std::shared_ptr<EventAggregatorSignal> signal,
                                     std::shared_ptr<Events::EventAggregator> aggregator) {
    // Stored before the base Construct, which starts the listening.
    _aggregator = std::move(aggregator);
    SignalQuestObserver::Construct(std::move(signal));
}

void HasWorkbenchObserver::SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                                              const std::shared_ptr<Configurations::QuestCondition>& condition) {
    QuestAbstractObserver::SetObservableQuest(quest, condition);
    if (condition && condition->ObjectIDs.empty()) {
        LogConfigurationError("ObjectIDs", "has no workbench type");
        setUp_ = false;
    }
    auto level = ReadInt(QuestConstants::ADDITIONAL_LEVEL, std::nullopt);
    setUp_ = setUp_ && level.has_value();
    // setUp_ guards both the condition pointer and front() on the id list. Type 12 at level 3
    // gives the add-workbench prefix followed by "12|3".
    if (setUp_)
        _awaitedName =
            Engine::Format("{0}{1}|{2}", EventConstants::Craft::ADD_WORKBENCH, condition->ObjectIDs.front(), *level);
    if (setUp_) SetInitialProgress();
    // Must follow SetInitialProgress, which would otherwise overwrite the finished "1/1" with
    // "0/1".
    if (setUp_ && _aggregator && _aggregator->IsEventRecived(_awaitedName)) UpdateQuestState();
}

void HasWorkbenchObserver::OnReport(std::string name) {
    if (setUp_ && name == _awaitedName) UpdateQuestState();
}

void HasWorkbenchObserver::UpdateQuestState() {
    if (MayUpdate()) CompleteOneShot();
}

}  // namespace Systems::QuestSystem::Observers
