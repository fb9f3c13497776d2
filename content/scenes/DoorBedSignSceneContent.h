#pragma once
// Doors, the sleeping place and the trail of signs in the game scene:
// - the templates "WoodenDoor" (a frame whose leaf "Leaf" swings for the player and creatures passing
//   its trigger "Trigger"), "StrawBed" (a sleeping place with its "Sleep" option) and "WoodenSign"
//   (a sign with its label "Label" and its "Read" option);
// - placed: a door at (-6, 0, 4), a bed at (-4, 0, -8) with the id BedId (clear of the driftwood
//   and the assembly site by the start), signs 1 and 2 on the home
//   ground 30 m apart and sign 3 on "IslandNorth" (BuildIslandSigns);
// - the SignSystem on "GameSystems" with its line "SignLine" (the path runs on the home ground's
//   walkable navigation, PlayerSceneContent).
#include <cstdint>
#include <string>

#include "GameSceneContext.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Templates;
}

namespace Content::Scenes {

class DoorBedSignSceneContent {
public:
    static constexpr const char* DoorTemplate = "WoodenDoor";
    static constexpr const char* BedTemplate = "StrawBed";
    static constexpr const char* SignTemplate = "WoodenSign";
    static constexpr std::int32_t BedId = 5481;
    static constexpr Engine::Vector3 DoorPosition{-6.0f, 0.0f, 4.0f};
    static constexpr Engine::Vector3 BedPosition{-4.0f, 0.0f, -8.0f};
    static constexpr Engine::Vector3 FirstSignPosition{3.0f, 0.0f, 4.0f};
    static constexpr Engine::Vector3 SecondSignPosition{3.0f, 0.0f, 34.0f};

    static void RegisterTemplates(Engine::Templates& templates);
    // Before the player's content puts the systems in order.
    static void BuildGameScene(const GameSceneContext& scene);
    // The signs of an island scene, built with it (sign 3 on "IslandNorth", near its south shore).
    static void BuildIslandSigns(const std::string& island, const Engine::Vector3& corner, float size);
    // "  sleep: N (last <tip>), home at (x, y, z)\n", "  signs: N, line of sign K (T s left)|no line\n"
    // and "  doors: N open|closed\n" while the game scene's parts exist; else "".
    static std::string Summary();
};

}  // namespace Content::Scenes
