/*
 * Counts crafted items towards a target, choosing them by listed id or by item type. Set-up picks
 * the mode and reads the target, and a failed read there leaves setUp_ false, which later blocks
 * counting. OnReport filters a report and parks its amount in reported_; UpdateQuestState then
 * moves that amount into the counter kept with the condition.
 */
#include "Systems/QuestSystem/Observers/CraftQuestObserver.h"

#include <algorithm>
#include <utility>

#include "Game/Constants/BalanceConverter.h"
#include "Systems/QuestSystem/Events/EventConstants.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"
#include "engine/types/TypeRegistry.h"

namespace Systems::QuestSystem::Observers {

using Events::EventConstants;
using Helpers::QuestConstants;

void CraftQuestObserver::SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                                            const std::shared_ptr<Configurations::QuestCondition>& condition) {
    QuestAbstractObserver::SetObservableQuest(quest, condition);
    // A null condition leaves category mode off; the base call has already cleared setUp_ for it.
    _categoryMode = condition && condition->ObjectIDs.empty();
    if (_categoryMode) {
        static const Engine::TypeInfo* types = Engine::TypeRegistry::Find(typeid(Game::Constants::ItemTypes));
        const std::string name = GetAdditionalValue(QuestConstants::ADDITIONAL_CATEGORY, "None");
        auto value = types ? types->EnumParse(name) : std::nullopt;
        if (value)
            _category = static_cast<Game::Constants::ItemTypes>(*value);
        else
            LogConfigurationError(QuestConstants::ADDITIONAL_CATEGORY, "is not an item type (\"" + name + "\")");
        // An unknown type name stops the condition from being counted, whatever _category still
        // holds.
        setUp_ = setUp_ && value.has_value();
    }
    // No default is passed, so a missing "Count" is logged and clears setUp_.
    ReadTarget(std::nullopt);
    if (setUp_) SetInitialProgress();
}

void CraftQuestObserver::SetInitialProgress() {
    QuestAbstractObserver::SetInitialProgress();
    WriteProgress(ProgressText(0, _target));
}

void CraftQuestObserver::OnReport(std::string action, std::string itemId, std::string count) {
    if (action != EventConstants::Craft::CRAFT_OBJECT) return;
    if (_categoryMode) {
        auto id = WholeNumber(itemId);
        if (!id || Game::Constants::BalanceConverter::ToItemType(*id) != _category) return;
    } else if (!InIds(itemId)) {
        return;
    }
    auto n = WholeNumber(count);
    if (!n) return;
    reported_ = *n;
    UpdateQuestState();
}

void CraftQuestObserver::UpdateQuestState() {
    if (!MayUpdate()) return;
    const std::string key =
        _categoryMode ? QuestConstants::OBSERVER_CRAFT : QuestConstants::OBSERVER_CRAFT + COUNTER_SUFFIX;
    // The exchange empties reported_, so an amount is added once and a direct call adds 0. With
    // counter 3, target 5 and a report of 4, the sum 7 is clamped to 5 and completes the
    // condition.
    AddToCounter(key, std::exchange(reported_, 0), true);
}

}  // namespace Systems::QuestSystem::Observers
