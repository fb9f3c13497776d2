/*
 * Completes a one-shot condition when the menu named in it is opened. A report carries just the
 * event name, so OnReport asks the aggregator which menu was opened and compares that with the
 * name read at set-up.
 */
#include "Systems/QuestSystem/Observers/OpenMenuQuestObserver.h"

#include "Systems/QuestSystem/Events/EventConstants.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"

namespace Systems::QuestSystem::Observers {

using Events::EventConstants;
using Helpers::QuestConstants;

void OpenMenuQuestObserver::Construct(std::shared_ptr<EventAggregatorSignal> signal,
                                      std::shared_ptr<Events::EventAggregator> aggregator) {
    // The aggregator is stored first because the base Construct starts the listening, and OnReport
    // drops reports while it is null.
    _aggregator = std::move(aggregator);
    SignalQuestObserver::Construct(std::move(signal));
}

void OpenMenuQuestObserver::SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                                               const std::shared_ptr<Configurations::QuestCondition>& condition) {
    QuestAbstractObserver::SetObservableQuest(quest, condition);
    _menuName = GetAdditionalValue(QuestConstants::ADDITIONAL_NAME, "");
    if (setUp_) SetInitialProgress();
}

void OpenMenuQuestObserver::OnReport(std::string name) {
    if (name != EventConstants::UI::OPEN_MENU || !_aggregator) return;
    // The value is read at report time, so the aggregator must already hold the new menu name when
    // it signals.
    if (_aggregator->GetEventValue(EventConstants::UI::OPEN_MENU) == _menuName) UpdateQuestState();
}

void OpenMenuQuestObserver::UpdateQuestState() {
    if (MayUpdate()) CompleteOneShot();
}

}  // namespace Systems::QuestSystem::Observers
