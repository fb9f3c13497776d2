#pragma once
// Ship wrecks on the global map:
// - the templates "ShipWreck" (a hull, box 6 x 3 x 12, that is itself a loot container of the design
//   row "ShipwreckChest": emptied, the loot system removes the whole wreck) and "WreckDebris" (box
//   2 x 1 x 2, no loot);
// - in the scene "GlobalMap": "WreckManager" with the events first, offline and regular (in that
//   order) and two generators under it, "WreckSpotWest" at (-400, 0, -300) and "WreckSpotEast" at
//   (900, 0, 500), each with its fixed id, radius 40, one "ShipWreck" (count 1, chance 1) and
//   "WreckDebris" (count 3.5, chance 0.5), and a map marker with two arrival dots.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class Templates;
}
namespace Game::GlobalMap {
class GlobalMapPointers;
class TrackingList;
}  // namespace Game::GlobalMap

namespace Content::Scenes {

class ShipWreckSceneContent {
public:
    static constexpr const char* WreckTemplate = "ShipWreck";
    static constexpr const char* DebrisTemplate = "WreckDebris";
    static constexpr const char* ChestBalance = "ShipwreckChest";
    static constexpr std::int32_t WestId = 5701;
    static constexpr std::int32_t EastId = 5702;

    static void RegisterTemplates(Engine::Templates& templates);
    // Part of the map scene, after its pointers and tracking list exist.
    static void BuildMapScene(Game::GlobalMap::GlobalMapPointers* pointers,
                              const std::shared_ptr<Game::GlobalMap::TrackingList>& list);
    // "  wrecks: NAME active (KEY, hh:mm:ss left, N placed)[, ...] | none active; KEY active|waits|ended,
    // ...\n" while the map scene's wreck manager exists; else "".
    static std::string Summary();
};

}  // namespace Content::Scenes
