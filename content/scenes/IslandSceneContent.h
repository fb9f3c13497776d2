#pragma once
// The islands around the home ground and the world's clocks in the game scene:
// - The island scenes named in the design table "SeamlessWorld" ("IslandNorth", "IslandEast",
//   "IslandSouth"), each a ground box on the "Ground" layer (31) with the terrain tag and walkable
//   navigation, a palm tree, loose stones and a berry bush of the sample design data (entity ids set
//   here, distinct per island; bound to their design records when the island has loaded) and an
//   InstanceLocation for the developer teleport list ("InstanceLocations" in the resources).
// - In "GameScene": "LocationManager" (island streaming) and "DayCycle" (the day clock with a
//   GameCycleController whose curve is day between 0.25 and 0.8 of the day).
#include <string>
#include <vector>

#include "GameSceneContext.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"

namespace Content::Scenes {

class IslandSceneContent {
public:
    static constexpr const char* InstanceLocationsAsset = "InstanceLocations";

    // The island scenes and the teleport list asset.
    static void Register(Engine::SceneManager& scenes, Engine::Resources& resources);
    static void BuildGameScene(const GameSceneContext& scene);
    // The game scene's day curve: straight segments, positive (day) between 0.25 and 0.8 of the day.
    static Engine::AnimationCurve DayCurve();
    // Islands whose load LocationManager has reported in this run, in order (a name once).
    static const std::vector<std::string>& ReportedIslands();
    // "  islands: loaded A, B; pending C; unloaded D\n" and "  day: V of 2700 (hour H), day|night\n"
    // while the game scene's managers exist; else "".
    static std::string Summary();
};

}  // namespace Content::Scenes
