/*
 * Supplies the state and helpers that the concrete observers share. Settings, progress texts,
 * counters and the completion mark are exchanged as text through the condition's AdditionalData
 * map. SetObservableQuest comes first and sets setUp_; later reads may clear that flag, and
 * MayUpdate tests it before an update. Updates write their pairs and then call UpdateProgress on
 * the quest.
 */
#include "Systems/QuestSystem/Observers/QuestAbstractObserver.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "Systems/QuestSystem/Helpers/QuestConstants.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/types/TypeRegistry.h"
#include "engine/types/ValueText.h"

namespace Systems::QuestSystem::Observers {

using Configurations::QuestState;
using Helpers::QuestConstants;

void QuestAbstractObserver::SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                                               const std::shared_ptr<Configurations::QuestCondition>& condition) {
    _observableQuest = quest;
    _observableCondition = condition;
    // Derived set-up may only narrow this flag after the base call; calling the base later would
    // undo a failed check.
    setUp_ = quest && condition;
}

void QuestAbstractObserver::SetInitialProgress() {
    WriteProgress("0/1");
    WriteProgressPercent(0.0f);
}

std::string QuestAbstractObserver::ProgressText(int done, int target) {
    return Engine::Format("{0}/{1}", done, target);
}

// Accepts a complete decimal int and nothing else: "12" and "-3" parse, while "12a", "+5", " 7"
// and values beyond int give nullopt.
std::optional<int> QuestAbstractObserver::WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
    return value;
}

bool QuestAbstractObserver::IsQuestCompleted() const {
    if (!_observableQuest) return false;
    const auto state = _observableQuest->State();
    return state == QuestState::Complete || state == QuestState::RewardApplied;
}

bool QuestAbstractObserver::IsConditionCompleted() const {
    return _observableCondition && QuestUnit::IsComplete(*_observableCondition);
}

void QuestAbstractObserver::WriteProgress(const std::string& text) {
    WritePair(QuestConstants::ADDITIONAL_PROGRESS, text);
}

void QuestAbstractObserver::WriteProgressPercent(float fraction) {
    WritePair(QuestConstants::ADDITIONAL_PROGRESS_PERCENT, Engine::ValueText::FloatText(fraction));
}

void QuestAbstractObserver::WritePair(const std::string& key, const std::string& value) {
    if (_observableCondition) _observableCondition->AdditionalData[key] = value;
}

std::string QuestAbstractObserver::GetAdditionalValue(const std::string& key, const std::string& def) {
    if (!_observableCondition) return def;
    // An absent key is stored with its default, so reading can change the condition's data; an
    // existing value is kept.
    auto [it, added] = _observableCondition->AdditionalData.try_emplace(key, def);
    return it->second;
}

// The gate before an update. The null checks matter because CompleteOneShot and WriteCount
// dereference the quest without testing it.
bool QuestAbstractObserver::MayUpdate() const {
    return setUp_ && _observableQuest && _observableCondition && !IsQuestCompleted() && !IsConditionCompleted();
}

void QuestAbstractObserver::LogConfigurationError(const std::string& key, const std::string& problem) const {
    static const Engine::TypeInfo* actionType = Engine::TypeRegistry::Find(typeid(Configurations::ActionType));
    std::string action = "?";
    if (_observableCondition) {
        const auto n = static_cast<std::int64_t>(_observableCondition->QuestAction);
        auto name = actionType ? actionType->EnumName(n) : std::nullopt;
        // Falls back to the number when the action has no registered name.
        action = name ? *name : std::to_string(n);
    }
    Engine::Debug::LogError(
        Engine::Format("[Quests] quest {0}, condition {1}: \"{2}\" {3}; the condition is not observed",
                       _observableQuest ? _observableQuest->ID : -1, action, key, problem));
}

// A null def marks the key as required. Missing and malformed values are both logged and give
// nullopt, but a default applies to a missing key only, not to a malformed one.
std::optional<int> QuestAbstractObserver::ReadInt(const std::string& key, const std::optional<std::string>& def) {
    std::string text;
    if (def) {
        text = GetAdditionalValue(key, *def);
    } else {
        const auto* data = _observableCondition ? &_observableCondition->AdditionalData : nullptr;
        auto it = data ? data->find(key) : decltype(data->find(key))();
        if (!data || it == data->end()) {
            LogConfigurationError(key, "is missing");
            return std::nullopt;
        }
        text = it->second;
    }
    auto value = WholeNumber(text);
    if (!value) LogConfigurationError(key, "is not a whole number (\"" + text + "\")");
    return value;
}

// Compares numbers, not text, so "007" matches id 7; text that is not a whole number matches
// nothing.
bool QuestAbstractObserver::InIds(const std::string& text) const {
    auto id = WholeNumber(text);
    if (!id || !_observableCondition) return false;
    const auto& ids = _observableCondition->ObjectIDs;
    return std::find(ids.begin(), ids.end(), *id) != ids.end();
}

void QuestAbstractObserver::CompleteOneShot() {
    WriteProgress("1/1");
    WriteProgressPercent(1.0f);
    WritePair(QuestConstants::CONDITION_COMPLETE, "1");
    _observableQuest->UpdateProgress();
}

void QuestAbstractObserver::WriteCount(int n, int target) {
    WriteProgress(ProgressText(n, target));
    // Target 0 counts as fully done, which avoids dividing by zero; 2 of 5 gives 0.4.
    WriteProgressPercent(target == 0 ? 1.0f : static_cast<float>(n) / static_cast<float>(target));
    if (n >= target) WritePair(QuestConstants::CONDITION_COMPLETE, "1");
    _observableQuest->UpdateProgress();
}

bool QuestAbstractObserver::ReadTarget(const std::optional<std::string>& def) {
    auto target = ReadInt(QuestConstants::ADDITIONAL_COUNT, def);
    _target = target.value_or(0);
    // Can clear setUp_ but not restore it, so an earlier set-up failure survives a valid target.
    setUp_ = setUp_ && target.has_value();
    return setUp_;
}

void QuestAbstractObserver::AddToCounter(const std::string& key, long long amount, bool clamp) {
    // Widened before adding, so a large amount cannot overflow int.
    long long sum = static_cast<long long>(Counter(key)) + amount;
    // The max keeps the upper bound from falling below 0, since std::clamp requires ordered
    // bounds.
    if (clamp) sum = std::clamp<long long>(sum, 0, std::max(_target, 0));
    const int n =
        static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    SetCounter(key, n);
    WriteCount(n, _target);
}

// A missing counter is stored as "0"; one that does not parse counts as 0.
int QuestAbstractObserver::Counter(const std::string& key) {
    auto value = WholeNumber(GetAdditionalValue(key, "0"));
    return value ? *value : 0;
}

}  // namespace Systems::QuestSystem::Observers
