#pragma once
// The game-over model beside the death road (nothing calls it): its record (GameOverData), the corpse
// row read after every slot load (CorpseRecord), CanRespawn() (more than 19 coins in the "HARD"
// wallet) and HasCorpse() (always false).
#include <memory>

#include "Architecture/Core/Model/Model.h"
#include "Architecture/Providers/State/IDataHandler.h"
#include "Game/Core/BuildSystem/SerialObject.h"
#include "Game/GameOver/GameOverData.h"
#include "engine/events/Event.h"

namespace Game::GameOver {

class GameOverModel : public Architecture::Core::Model::Model,
                      public Architecture::State::Providers::IDataHandler<GameOverData> {
public:
    ~GameOverModel() override;

    std::shared_ptr<GameOverData> Data(Architecture::State::Providers::DataTag<GameOverData> = {}) const override {
        return data_;
    }
    // A missing record becomes an empty one.
    void InjectData(std::shared_ptr<GameOverData> data) override;
    void StateUpdated() override {}

    bool CanRespawn() const;
    bool HasCorpse() const { return false; }
    const std::shared_ptr<Game::BuildSystem::SerialObject>& CorpseRecord() const { return corpseRecord_; }

    void Subscribe() override;
    void UnSubscribe() override;

private:
    void ListenLoadFinished();

    std::shared_ptr<GameOverData> data_ = std::make_shared<GameOverData>();
    std::shared_ptr<Game::BuildSystem::SerialObject> corpseRecord_;
    Engine::EventToken onLoadFinished_;
};

}  // namespace Game::GameOver

ENGINE_TYPE_AS(GameGameOverGameOverModel, Game::GameOver::GameOverModel, "Game.GameOver.GameOverModel")
    .Base<Architecture::Core::Model::Model>();
