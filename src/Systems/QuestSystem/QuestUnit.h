#pragma once
// A live quest: a definition plus its state. Units are equal when their ids are; the quest system
// keeps one unit per id (the tracker's). Every SetState raises OnValuesUpdate, then
// OnValuesUpdateUnit, also when the state does not change.
#include <memory>
#include <string>

#include "Systems/QuestSystem/Configurations/ActionType.h"
#include "Systems/QuestSystem/Configurations/QuestConfig.h"
#include "engine/events/Event.h"

namespace Systems::QuestSystem {

class QuestUnit : public Configurations::QuestConfig, public std::enable_shared_from_this<QuestUnit> {
public:
    using QuestState = Configurations::QuestState;

    // Shares the definition's condition objects and reward list; copies its maps. State New.
    static std::shared_ptr<QuestUnit> Create(const Configurations::QuestConfig& definition);

    Engine::Event<> OnValuesUpdate;
    Engine::Event<const std::shared_ptr<QuestUnit>&> OnValuesUpdateUnit;

    QuestState State() const { return state_; }
    void SetState(QuestState state);
    void UpdateProgress() { SetState(QuestState::InProgress); }

    static bool IsComplete(const Configurations::QuestCondition& condition);
    // The mean of the conditions' "progress_percent" (a condition without one counts 0); 0 without
    // conditions. An entry that is not a number counts 0, with a warning.
    float GetProgress() const;
    std::string GetTitle() const;
    std::string GetPhrase() const;
    // The localization key stored under `key`, or `key` itself.
    std::string GetLocalizationText(const std::string& key) const;
    std::string GetInfo() const { return {}; }
    // The rewards' infos in order, joined by "\n".
    std::string GetRewardInfo() const;

    bool operator==(const QuestUnit& other) const { return ID == other.ID; }

private:
    QuestUnit() = default;
    QuestState state_ = QuestState::Unknown;
};

// Equality of two possibly absent units: both absent, or both present with equal ids.
bool SameQuest(const std::shared_ptr<QuestUnit>& a, const std::shared_ptr<QuestUnit>& b);

}  // namespace Systems::QuestSystem
