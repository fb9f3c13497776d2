/*
 * Keeps a coin amount both as the raw reward value and as an integer, and pays the integer into
 * the wallet.
 */
#include "Systems/QuestSystem/Rewards/CoinsReward.h"

#include <stdexcept>

#include "Systems/QuestSystem/Helpers/QuestConstants.h"
#include "Systems/Wallet/WalletsManager.h"

namespace Systems::QuestSystem::Rewards {

CoinsReward::CoinsReward(std::int32_t amount)
    : RewardItem(Helpers::QuestConstants::REWARD_COINS, Engine::AnyValue::Integer(amount)), amount_(amount) {}

void CoinsReward::ApplyReward() {
    auto* wallets = Systems::Wallet::WalletsManager::Instance();
    auto wallet = wallets ? wallets->GetWallet(Systems::Wallet::WalletsManager::HARD_PREFS_NAME) : nullptr;
    // Thrown before anything changes, so a failed reward stays marked as not applied; the flag is
    // set only once AddCurrency has returned.
    if (!wallet) throw std::runtime_error("no \"HARD\" wallet for a coins reward");
    wallet->AddCurrency(amount_);
    SetIsRewardApplied(true);
}

}  // namespace Systems::QuestSystem::Rewards
