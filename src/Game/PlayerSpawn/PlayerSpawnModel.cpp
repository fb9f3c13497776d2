/*
 * Keeps the pose record in memory and refreshes it from the live player on each save signal
 * between OnEnable and OnDisable.
 */
#include "Game/PlayerSpawn/PlayerSpawnModel.h"

#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/log/Debug.h"

namespace Game::PlayerSpawn {

// Null becomes a fresh zero record, so `data_` is never null and Serialize can write through it
// unchecked.
void PlayerSpawnModel::SetData(std::shared_ptr<PlayerSpawnData> data) {
    data_ = data ? std::move(data) : std::make_shared<PlayerSpawnData>();
}

void PlayerSpawnModel::OnEnable() {
    saveToken_ = Patterns::SaveSystems::SaveController::OnSave().Add(this, &PlayerSpawnModel::Serialize);
}

void PlayerSpawnModel::OnDisable() { Patterns::SaveSystems::SaveController::OnSave().Remove(saveToken_); }

void PlayerSpawnModel::Serialize(int slot) {
    Engine::Transform* body = Game::Player::PlayerObject::Body();
    if (!body) {
        Engine::Debug::LogWarning("[PlayerSpawnModel] No player to take the pose of: the stored pose of slot " +
                                      std::to_string(slot) + " stays as it is",
                                  this);
        return;
    }
    // Both vectors are set before the base call, which would otherwise write the previous pose.
    data_->PlayerPosition = body->Position();
    data_->PlayerRotation = body->EulerAngles();
    ModelMono::Serialize();
}

}  // namespace Game::PlayerSpawn
