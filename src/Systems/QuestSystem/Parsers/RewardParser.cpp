/*
 * Checks a reward record step by step (type name, container, value) and only then builds the typed
 * reward. A check that fails logs an error and returns null, so the caller has to test the result.
 * The amount rewards share one template helper, while the item reward is handed its text unparsed.
 */
#include "Systems/QuestSystem/Parsers/RewardParser.h"

#include <exception>

#include "Systems/QuestSystem/Helpers/QuestConstants.h"
#include "Systems/QuestSystem/QuestGameManager.h"
#include "Systems/QuestSystem/QuestTracker.h"
#include "Systems/QuestSystem/Rewards/CoinsReward.h"
#include "Systems/QuestSystem/Rewards/ExpReward.h"
#include "Systems/QuestSystem/Rewards/ItemReward.h"
#include "Systems/QuestSystem/Rewards/QuestReward.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"

namespace Systems::QuestSystem::Parsers {

using Helpers::QuestConstants;

namespace {
template <class R>
std::shared_ptr<Rewards::RewardItem> MakeAmount(Engine::Inject::Container& container, const std::string& type,
                                                const Engine::AnyValue& value) {
    auto amount = value.ToInt32();
    // Tests whether a number is present, not its value: an amount of 0 still makes a reward.
    if (!amount) {
        Engine::Debug::LogError(Engine::Format(
            "[Quests] reward {0}: \"{1}\" is not a whole number; the reward is left out", type, value.ToString()));
        return nullptr;
    }
    return container.Instantiate<R>(*amount);
}
}  // namespace

std::shared_ptr<Rewards::RewardItem> RewardParser::GetReward(const std::string& rewardType,
                                                             const Engine::AnyValue& value) {
    // Tested before the container, so an unknown type gets its own message even when the container
    // is gone.
    const bool known = rewardType == QuestConstants::REWARD_COINS || rewardType == QuestConstants::REWARD_EXP ||
                       rewardType == QuestConstants::REWARD_ITEM || rewardType == QuestConstants::REWARD_QUEST;
    if (!known) {
        Engine::Debug::LogError(Engine::Format("Incorrect reward type {0}!", rewardType));
        return nullptr;
    }
    // The lock keeps the container alive until the reward is made; it yields null once the
    // container has been destroyed.
    auto container = _container.lock();
    if (!container) {
        Engine::Debug::LogError("[Quests] reward " + rewardType + ": no container; the reward is left out");
        return nullptr;
    }
    if (rewardType == QuestConstants::REWARD_COINS)
        return MakeAmount<Rewards::CoinsReward>(*container, rewardType, value);
    if (rewardType == QuestConstants::REWARD_EXP) return MakeAmount<Rewards::ExpReward>(*container, rewardType, value);
    if (rewardType == QuestConstants::REWARD_QUEST)
        return MakeAmount<Rewards::QuestReward>(*container, rewardType, value);
    if (!value.IsText()) {
        Engine::Debug::LogError("[Quests] reward Item: the value is not a text; the reward is left out");
        return nullptr;
    }
    // A std::exception from making the item reward becomes a log entry and a null result, like the
    // other refusals.
    try {
        return container->Instantiate<Rewards::ItemReward>(value.TextValue());
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[Quests] ") + e.what() + "; the reward is left out");
        return nullptr;
    }
}

}  // namespace Systems::QuestSystem::Parsers
