/*
 * Builds live quests from definitions, announces their state changes and derives their progress,
 * texts and reward summary. The condition objects are shared with the definition, so progress
 * entries written to them show through both, while the state belongs to the unit alone. Progress
 * is computed from the conditions on each call and is not cached.
 */
#include "Systems/QuestSystem/QuestUnit.h"

#include "Systems/QuestSystem/Helpers/QuestConstants.h"
#include "engine/log/Debug.h"
#include "engine/types/ValueText.h"

namespace Systems::QuestSystem {

using Helpers::QuestConstants;

std::shared_ptr<QuestUnit> QuestUnit::Create(const Configurations::QuestConfig& definition) {
    // The private constructor rules out std::make_shared, hence the explicit new.
    std::shared_ptr<QuestUnit> unit(new QuestUnit());
    unit->ID = definition.ID;
    unit->IsRepeatable = definition.IsRepeatable;
    unit->Conditions = definition.Conditions;  // a new list of the same condition objects
    unit->Rewards = definition.Rewards;
    unit->AdditionalData = definition.AdditionalData;
    unit->LocalizationKeys = definition.LocalizationKeys;
    unit->SetState(QuestState::New);
    return unit;
}

void QuestUnit::SetState(QuestState state) {
    // Stored before either event is raised, so a listener that reads State() sees the new value.
    state_ = state;
    OnValuesUpdate.Raise();
    // (a unit under construction has no owner yet and no listener either)
    auto self = weak_from_this().lock();
    if (self) OnValuesUpdateUnit.Raise(self);
}

bool QuestUnit::IsComplete(const Configurations::QuestCondition& condition) {
    // The entry's presence alone marks a condition as done; its text is not read, so even "false"
    // would count.
    return condition.AdditionalData.count(QuestConstants::CONDITION_COMPLETE) > 0;
}

float QuestUnit::GetProgress() const {
    if (!Conditions || Conditions->empty()) return 0.0f;
    float sum = 0.0f;
    for (const auto& condition : *Conditions) {
        if (!condition) continue;
        auto it = condition->AdditionalData.find(QuestConstants::ADDITIONAL_PROGRESS_PERCENT);
        if (it == condition->AdditionalData.end()) continue;
        auto value = Engine::ValueText::ParseFloat(it->second);
        if (!value) {
            Engine::Debug::LogWarning("[Quests] quest " + std::to_string(ID) + ": progress \"" + it->second +
                                      "\" is not a number; it counts 0");
            continue;
        }
        sum += *value;
    }
    // Dividing by the whole list keeps skipped conditions in the mean: entries "100", none and
    // "50" give 150 / 3 = 50. The result is not clamped.
    return sum / static_cast<float>(Conditions->size());
}

std::string QuestUnit::GetTitle() const { return GetLocalizationText(QuestConstants::LOCALIZATION_TITLE_KEY); }

std::string QuestUnit::GetPhrase() const { return GetLocalizationText(QuestConstants::LOCALIZATION_PHRASE_KEY); }

std::string QuestUnit::GetLocalizationText(const std::string& key) const {
    auto it = LocalizationKeys.find(key);
    return it == LocalizationKeys.end() ? key : it->second;
}

std::string QuestUnit::GetRewardInfo() const {
    std::string out;
    bool first = true;
    for (const auto& reward : Rewards) {
        if (!reward) continue;
        // A flag, not a test for empty text, decides on the separator, because a reward's info may
        // itself be empty: "5", "" and "10" give "5\n\n10".
        if (!first) out += "\n";
        out += reward->GetInfo();
        first = false;
    }
    return out;
}

bool SameQuest(const std::shared_ptr<QuestUnit>& a, const std::shared_ptr<QuestUnit>& b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
}

}  // namespace Systems::QuestSystem
