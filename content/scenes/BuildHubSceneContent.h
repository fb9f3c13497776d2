#pragma once
// The game scene's build hub "Building": the `BuildController` with its placement controller
// ("Construct": the preview effector and the rotation steps), the `MatrixManager` and the build
// selector under it; the build camera ("BuildCamera", which takes the spawned player's camera as its
// aim); the placeable templates listed with the prefabs: "CaneFoundation" (a root on the foundation
// carcass, standing on "Terrain"), the walls "CaneWall", "WoodenWall" and "StoneWall" (named by their
// balance ids, so that their upgrade rows find them), "CaneFloor", and the work table (movable: a
// ReplaceModule) and small chest as free-standing parts standing on "Terrain".
#include <string>

#include "engine/scenes/Templates.h"
#include "GameSceneContext.h"

namespace Content::Scenes {

class BuildHubSceneContent {
public:
    static void RegisterTemplates(Engine::Templates& templates);
    static void BuildGameScene(const GameSceneContext& scene);
    // Registers `name` (when missing) as a free-standing part standing on "Terrain" and lists it with
    // the prefabs, so that its item is placed from the build menu and its saved row is "name".
    static void RegisterFreeStanding(Engine::Templates& templates, const char* name);
    // "  build hub: placing <part or none>, free-standing rows N\n" while the hub exists, else "".
    static std::string Summary();
};

}  // namespace Content::Scenes
