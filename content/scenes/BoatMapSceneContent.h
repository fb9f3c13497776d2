#pragma once
// Boats and the global map:
// - the template "Raft" (a boat: hull box 2 x 0.5 x 4, rigid body without gravity, navigation agent on
//   the boating area, outline, a construction part saved with the constructions, its "Use" option
//   reaching to the shore through the trigger "Reach");
// - in "GameScene": the placed raft at the home island's south shore (RaftPosition, facing south, id
//   RaftId), the map screen "GlobalMapScreen" among the top-level screens (panel, back button, height
//   slider), the tap area "BoatControls" on the game canvas (a press pushes the boat the player is on)
//   and "GlobalMapLoad", which loads "GlobalMap" additively at the scene's start, through the loader's
//   queue, so the player spawns after it;
// - the scene "GlobalMap": the map manager and its pieces (camera, on-screen input, input, look,
//   pointers with the template "MapPointer", "PathManager"), the tracking list "IslandTracking", the
//   islands "IslandHome", "IslandNorth", "IslandEast" and "IslandSouth" with their map colliders on
//   layer 28 and two arrival dots each, one CheckCollider, boat travel (the path manager's controllers,
//   the island panel on the map's on-screen canvas, the path line, the trip timer, the boat manager
//   with its map marker; the energy is the player's; a saved trip is read once the slot's load is over
//   and the boats have found the player aboard), and the sea: a navigation source of area
//   "Boating" (3) over x -600..1600, z -1200..600 at height 0, with the islands' grounds left out.
//
// The scene's raft and the saved row: the raft saves itself as a construction row under RaftId in every
// save; on load the construction loader finds the scene's raft holding that id and moves it to the
// row's pose (BuildSaveModule), so one raft stands after any number of saves and loads.
#include <cstdint>
#include <string>

#include "GameSceneContext.h"
#include "engine/math/Vector3.h"

namespace Engine {
class SceneManager;
class Templates;
}  // namespace Engine

namespace Content::Scenes {

class BoatMapSceneContent {
public:
    static constexpr const char* RaftTemplate = "Raft";
    static constexpr const char* PointerTemplate = "MapPointer";
    static constexpr const char* TrackingListName = "IslandTracking";
    static constexpr std::int32_t RaftId = 5601;
    static constexpr Engine::Vector3 RaftPosition{0.0f, 0.0f, -106.0f};
    static constexpr int BoatingArea = 3;

    // The scene "GlobalMap".
    static void Register(Engine::SceneManager& scenes);
    static void RegisterTemplates(Engine::Templates& templates);
    // After the game screens (the map screen joins them) and before the player.
    static void BuildGameScene(const GameSceneContext& scene);
    // "  boats: Raft at (x, y, z), durability 100.0, speed 0.00, aboard nobody|player\n" (one entry per
    // boat, "; " between) while boats exist, and "  map: hidden|shown, N islands, P pointers, look (x, z)
    // height H\n" and "  travel: idle|to NAME (paddle|drift), progress P, energy E; trips started S,
    // finished F, dropped D\n" (this run's trips; no progress while idle) while the map scene is loaded;
    // else "".
    static std::string Summary();

    // This run's trips while the map scene is loaded (zeros otherwise); `lastArrived`: the last trip
    // that ended arrived and none has started since.
    struct TravelCounts {
        int started = 0, finished = 0, dropped = 0;
        bool lastArrived = false;
    };
    static TravelCounts Travel();
};

}  // namespace Content::Scenes
