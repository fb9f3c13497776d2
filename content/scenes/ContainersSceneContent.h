#pragma once
// Chests, storage boxes and loot containers in the game scene: "Chests" (the chest screen's
// `ChestController` on its start list), the `LootSystem` on "GameSystems", the loot panel "Loot" in
// the inventory menu, the templates "SmallChest" (a chest of 10 slots), "StorageBox" (a 10-slot
// storage) and "DriftwoodCrate" (a loot container of 3 draws), and one of each placed near the start.
#include <cstdint>
#include <string>

#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "GameSceneContext.h"

namespace Engine {
class SceneObject;
class Templates;
}  // namespace Engine

namespace Content::Scenes {

class ContainersSceneContent {
public:
    static constexpr const char* ChestTemplate = "SmallChest";
    static constexpr const char* BoxTemplate = "StorageBox";
    static constexpr const char* CrateTemplate = "DriftwoodCrate";
    static constexpr std::int32_t ChestId = 5101;
    static constexpr std::int32_t BoxId = 5102;
    static constexpr std::int32_t CrateId = 5103;

    static void RegisterTemplates(Engine::Templates& templates);
    // Before the player's content puts the systems in order.
    static void BuildGameScene(const GameSceneContext& scene);
    // "  containers: chest <c>, box <c>, crate <c>\n", each "<n> stacks", "not opened" (no storage bound
    // yet) or "gone"; empty without a loot system.
    static std::string Summary();
};

}  // namespace Content::Scenes
