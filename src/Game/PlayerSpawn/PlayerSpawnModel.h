#pragma once
// The scene model of the player's stored pose. The persistence driver hands it the stored record
// (`InjectData`; a slot without one gives both vectors at zero) when it registers and again when a
// played slot is loaded.
//
// `Serialize(slot)`, on every save signal while enabled: the pose of the transform that carries the
// player's damage receiver goes into `Data` and the record is written again (the driver wrote it
// once already, before the signal). With no player (or no receiver) the stored pose stays as it is
// and a warning is logged.
#include <memory>

#include "Architecture/Core/Model/ModelMono.h"
#include "Architecture/Providers/State/IDataHandler.h"
#include "Game/PlayerSpawn/PlayerSpawnData.h"
#include "engine/events/Event.h"

namespace Game::PlayerSpawn {

class PlayerSpawnModel : public Architecture::Core::Model::ModelMono,
                         public Architecture::State::Providers::IDataHandler<PlayerSpawnData> {
public:
    std::shared_ptr<PlayerSpawnData> Data(
        Architecture::State::Providers::DataTag<PlayerSpawnData> = {}) const override {
        return data_;
    }
    void SetData(std::shared_ptr<PlayerSpawnData> data);
    void InjectData(std::shared_ptr<PlayerSpawnData> data) override { SetData(std::move(data)); }
    void StateUpdated() override {}

    void Serialize(int slot);

    void OnEnable() override;
    void OnDisable() override;

    // Kept for the record contract; never raised.
    Engine::Event<> OnSerialize;

private:
    std::shared_ptr<PlayerSpawnData> data_ = std::make_shared<PlayerSpawnData>();
    Engine::EventToken saveToken_;
};

}  // namespace Game::PlayerSpawn

ENGINE_TYPE_AS(GamePlayerSpawnPlayerSpawnModel, Game::PlayerSpawn::PlayerSpawnModel,
               "Game.PlayerSpawn.PlayerSpawnModel")
    .Base<Architecture::Core::Model::ModelMono>();
