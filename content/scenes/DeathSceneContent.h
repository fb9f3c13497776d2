#pragma once
// Death and respawn in the game scene: "Death" with the death manager (the player's health metric,
// shared with the damage receiver and the survival stats, and the corpse template "PlayerCorpse"),
// the game-over screen "GameOver" under the screen root, and the effects that persist with the slot:
// the effects save controller, the daily experience bonus and the premium account with their effect
// assets (also listed in the effects factory).
#include <string>
#include "GameSceneContext.h"

namespace Engine {
class SceneObject;
class Templates;
}  // namespace Engine

namespace Content::Scenes {

class DeathSceneContent {
public:
    static constexpr const char* CorpseTemplate = "PlayerCorpse";
    static constexpr const char* DailyBonusId = "DailyExperience";
    static constexpr const char* PremiumId = "PremiumAccount";

    // The corpse: an entity with its persistent id, its chest and corpse modules, and a model whose
    // animator has "IsDead".
    static void RegisterTemplates(Engine::Templates& templates);
    // The record's player template: its receiver and stats get the one health metric.
    static void BuildGameScene(const GameSceneContext& scene);
    // "  death: alive|dead, corpse none|<n> stacks; effects on the player: <ids>\n"; empty without a
    // death manager.
    static std::string Summary();
};

}  // namespace Content::Scenes
