#pragma once
// The game scene's world objects and the entity systems they live by. On "GameSystems", ahead of the
// combat systems (the balance system must come first): the balance, upgrade, building, building
// selection, battle-sound, drop, spawn and respawn systems; "EntityPrefabs" (the spawn system's
// templates), "Building" (`MatrixManager`), the battle and drop analytics modules, and one world
// object of every drop kind near the interaction point: an oak tree and a rock (a drop every period,
// respawning, with a dissolve), mushrooms (gathered) and a cane wall (a free-standing construction
// part with its upgrade row). The creatures are CreatureSceneContent's.
#include <string>

#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "engine/core/SceneObject.h"
#include "GameSceneContext.h"

namespace Content::Scenes {

class WorldObjectsSceneContent {
public:
    static void BuildGameScene(const GameSceneContext& scene);
    // "  world objects: N (names), drops D\n" while the game scene is loaded, else "".
    static std::string Summary();
};

}  // namespace Content::Scenes
