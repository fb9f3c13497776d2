#pragma once
// A follow-up quest: when the tracker knows the id, the manager adds that quest (nothing when it is
// already active). An unknown id grants nothing and still counts as applied.
#include <cstdint>
#include <string>

#include "Systems/QuestSystem/Rewards/RewardItem.h"
#include "engine/core/Ref.h"

namespace Systems::QuestSystem {
class QuestGameManager;
class QuestTracker;
}  // namespace Systems::QuestSystem

namespace Systems::QuestSystem::Rewards {

class QuestReward : public RewardItem {
public:
    static inline const std::string LOCALIZATION_KEY = "Rewards.Quest";

    explicit QuestReward(std::int32_t questId);

    void Construct(Engine::Ref<QuestGameManager> gameManager, Engine::Ref<QuestTracker> tracker);

    std::string GetInfo() const override { return {}; }
    void ApplyReward() override;

    std::int32_t QuestId() const { return questId_; }

private:
    std::int32_t questId_;
    Engine::Ref<QuestGameManager> _gameManager;
    Engine::Ref<QuestTracker> _tracker;
};

}  // namespace Systems::QuestSystem::Rewards
