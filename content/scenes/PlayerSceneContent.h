#pragma once
// The player of the game scene. The scene holds no player at load time: the template "Player" (the
// character's body and rig, input processor, damage receiver sharing its health metric with the
// survival stats, stamina, level manager, camera shake on the first-person camera, a balance record
// "Player" that has no design row, look point, equipment view and genders) is copied by the player
// spawn ("PlayerSpawn": PlayerSpawnModel, PlayerSpawnController and their start list, at the spawn
// point) when the scene loader has finished loading; the interaction point then follows it.
//
// BuildGameScene also puts the game's entity systems in the runner's order: BalanceSystem,
// GameIdentifierSystem, SerializationSystem, BattleSystem, DropSystem, DissolveSystem, DestroySystem,
// RespawnSystem, SpawnSystem, UpgradeSystem, BuildingSystem, BuildingSelectionSystem,
// BattleSoundSystem, LevelingSystem, LootSystem (each placed by its own content before).
#include <string>
#include <typeindex>
#include <vector>

#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/scenes/Templates.h"
#include "GameSceneContext.h"

namespace Content::Scenes {

class PlayerSceneContent {
public:
    static constexpr const char* TemplateName = "Player";
    // Where a new slot's player starts.
    static constexpr Engine::Vector3 SpawnPoint{0.0f, 0.0f, 0.0f};

    static void RegisterTemplates(Engine::Templates& templates);
    // The player template of the current template registry (built on first use), or none.
    static Engine::SceneObject* Template();
    static void BuildGameScene(const GameSceneContext& scene);
    // The runner's order of the game's systems (each placed on "GameSystems" by its content).
    static const std::vector<std::type_index>& SystemsOrder();
    // "  player: at (x, y, z), health H, thirst T, hunger U, energy E, level L, experience X\n" while a
    // player exists, else "".
    static std::string Summary();
};

}  // namespace Content::Scenes
