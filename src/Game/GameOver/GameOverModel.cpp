/*
 * Holds the game-over record and, while subscribed, looks up the player's corpse row after each
 * finished load. The listener captures a bare this, so both UnSubscribe() and the destructor take
 * it off.
 */
#include "Game/GameOver/GameOverModel.h"

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/GameOver/PlayerDeathManager.h"
#include "Systems/Wallet/WalletsManager.h"

namespace Game::GameOver {

using Patterns::SaveSystems::SaveController;

GameOverModel::~GameOverModel() { SaveController::OnLoadFinished().Remove(onLoadFinished_); }

void GameOverModel::InjectData(std::shared_ptr<GameOverData> data) {
    // Keeps data_ non-null, also when null is passed in.
    data_ = data ? std::move(data) : std::make_shared<GameOverData>();
}

bool GameOverModel::CanRespawn() const {
    auto* wallets = Systems::Wallet::WalletsManager::Instance();
    auto wallet = wallets ? wallets->GetWallet(Systems::Wallet::WalletsManager::HARD_PREFS_NAME) : nullptr;
    // 20 coins pass and 19 do not; a missing manager or wallet gives false.
    return wallet && wallet->Currency() > 19;
}

void GameOverModel::Subscribe() {
    // Dropping the earlier token first keeps a repeated Subscribe() from running the lookup twice
    // per load.
    SaveController::OnLoadFinished().Remove(onLoadFinished_);
    onLoadFinished_ = SaveController::OnLoadFinished().Add([this] { ListenLoadFinished(); });
}

void GameOverModel::UnSubscribe() {
    SaveController::OnLoadFinished().Remove(onLoadFinished_);
    onLoadFinished_ = {};
}

void GameOverModel::ListenLoadFinished() {
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    // Without a database the row from an earlier load is cleared, not kept.
    corpseRecord_ = db ? db->GetRecord<Game::BuildSystem::SerialObject>([](const Game::BuildSystem::SerialObject& row) {
        return row.ObjectId == PlayerDeathManager::CORPSE_KEY;
    })
                       : nullptr;
}

}  // namespace Game::GameOver
