#pragma once
// The pet manager of the game scene: brings pets back from their items, owns the group of the
// player's pets and turns old pet rows of a freshly loaded island into live pets.
//
// - First frame: every `Animal` design record read into `balanceList`. While enabled it listens to
//   the player's start (the tamed group becomes the player's) and to island loads (`Load`).
// - `Summon(record)`: the `Animal` named like the item; a point sampled on the walkable area within
//   10 of 3 ahead of the player's body (else `CantSummon` on the bus and the error "Cant summon pet");
//   the template of the record's `AnimalId` spawned, switched off, placed and warped to the point,
//   tamed and switched on; only then one of the item discarded.
// - `Spawn(sourceId)`: the template named `sourceId`, else the one named by its first word; a copy,
//   detached and moved into the manager's scene; none for an empty or unknown id.
// - `Load(sceneName)`: every pet row (group `PlayerGroupId`) whose position lies in that island's
//   bounds migrated; a row is deleted once its pet stands, a row without a template stays (an error
//   names it). `Unload(sceneName)` returns that island's pets to the pool; nothing calls it, since
//   pets returned without a row would be lost.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Architecture/Providers/ResourcesProvider/MonoAssetsCollection.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Game/Core/DataBase/Classes/Animal.h"
#include "Game/Core/Storage/IItemStorage.h"
#include "Game/Tips/TipsListener.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {
class TrackingList;
class TrackingObject;
}  // namespace Game::GlobalMap
namespace Game::Environment::SmartAI {
class SmartAISaveData;
}
namespace Game::Environment::SmartAI::Group {
class AIGroup;
}

namespace Game {

// The pet templates, found by object name.
class AnimalsCollection
    : public Architecture::Providers::ResourcesProvider::MonoAssetsCollection<Patterns::ECS::GameEntity> {
protected:
    Patterns::ECS::GameEntity* Find(const std::string& objectName) override;
};

class AITameManager : public Patterns::Portable::Singletons::SingletonMono<AITameManager> {
public:
    using GameEntity = Patterns::ECS::GameEntity;
    static constexpr std::int32_t PlayerGroupId = 0;
    static constexpr float SummonAhead = 3.0f;
    static constexpr float SummonReach = 10.0f;

    // The tip that no place for the pet was found.
    class CantSummon : public Game::Tips::TipsListener::ITipMessage {
    public:
        std::string Message() const override { return "There is no space for animal"; }
    };

    // Raised with each pet that a summon stood up.
    static Engine::Event<GameEntity*>& OnSummoned();

    void Summon(const Game::Inventory::ItemRecordPtr& record);
    GameEntity* Spawn(const std::string& sourceId);
    static void SetActive(GameEntity* entity, bool state);
    // The pet made from the row, or none.
    GameEntity* Migrate(const Game::Environment::SmartAI::SmartAISaveData& row);
    void Load(const std::string& sceneName);
    void Unload(const std::string& sceneName);

    Game::Environment::SmartAI::Group::AIGroup* TamedGroup();
    const std::vector<std::shared_ptr<Game::DataBase::Classes::Animal>>& BalanceList() const { return balanceList; }
    // The design records, read now (the first frame does it once).
    void ReadBalance();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    // Scene data.
    Engine::Ref<AnimalsCollection> _collection;
    std::shared_ptr<Game::GlobalMap::TrackingList> Islands;
    std::vector<std::shared_ptr<Game::DataBase::Classes::Animal>> balanceList;

private:
    void OnPlayerStart();
    void OnSceneLoaded(const std::string& sceneName);
    // The first island of `Islands` named `sceneName`; none with the error "No List" or "island == null".
    Game::GlobalMap::TrackingObject* Island(const std::string& sceneName);

    Engine::Ref<Game::Environment::SmartAI::Group::AIGroup> _tamedGroup;
    bool balanceRead_ = false;
};

}  // namespace Game
