#pragma once
// The quest system's stored state: {"CompletedQuests": [id, ...], "Quests": [quest, ...],
// "QuestStates": {"id": state number, ...}}. A quest is written with its definition's members plus
// "State"; reading keeps only its ID, its AdditionalData and its conditions' AdditionalData (in
// order), as quests outside the game's lists.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Systems/QuestSystem/Observers/SaveObs/AbstractSnapshot.h"
#include "Systems/QuestSystem/QuestUnit.h"

namespace Systems::QuestSystem::Observers::SaveObs {

class QuestSnapshot : public AbstractSnapshot {
public:
    QuestSnapshot() = default;

    std::optional<std::set<int>> CompletedQuests;
    std::vector<std::shared_ptr<QuestUnit>> Quests;
    std::map<int, Configurations::QuestState> QuestStates;

    std::string GetData() const override;
    // None, with the reason in `error`, for a text of the wrong shape: not an object, ids that are
    // not whole numbers, a state key that is not a decimal id, a state number outside QuestState,
    // parameters that are not texts.
    static std::optional<QuestSnapshot> Parse(const std::string& text, std::string& error);
};

}  // namespace Systems::QuestSystem::Observers::SaveObs
