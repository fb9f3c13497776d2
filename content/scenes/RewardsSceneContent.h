#pragma once
// The rewards of "GameScene": the rewards model (its rows from the packaged "GoogleImporter" folder,
// its asset collection "RewardAssets"), the reward, price and item-icon controllers, and on the game
// canvas the hidden reward list window and item info box (nothing opens them yet).
// - ItemTileTemplate / LastTileTemplate / Assets: the tile templates and the asset collection, also
//   for test fixtures (templates are inactive children of `parent`).
// - Summary(): "  rewards: C configured, P priced (id price, ...), granted G\n" while the scene has a
//   rewards model; else "".
#include <memory>
#include <string>

#include "Game/Import/Rewards/RewardAssetsCollection.h"
#include "GameSceneContext.h"

namespace Content::Scenes {

class RewardsSceneContent {
public:
    static void BuildGameScene(GameSceneContext& scene);

    static RewardItemView* ItemTileTemplate(Engine::SceneObject& parent, const std::string& name);
    static RewardLastView* LastTileTemplate(Engine::SceneObject& parent);
    static std::shared_ptr<RewardAssetsCollection> Assets(Engine::SceneObject& parent);

    static std::string Summary();
};

}  // namespace Content::Scenes
