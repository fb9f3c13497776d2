#pragma once
// The world's look and sound in "GameScene":
// - "Sky" (the sky stand-in) and "Sun" (a directional light turned by "SunPivot").
// - "Weather": a SimpleWeather (weights Clear 0.4, Cloudy 0.25, LightRain 0.15, HeavyRain 0.1,
//   Foggy 0.1) over clouds with the sun light, fog with the "UnderwaterFog" receiver, rain with a
//   particle system and a storm with its "Storm" object; an AmbientLightController and a
//   LightDirectionController with gradients and curves over the day. All three are components of the
//   day clock ("DayCycle", built by the islands' part, which must come first).
// - "WaterManager" following the player's body (set at each player start) with the templates
//   "WaterTile" (100 x 100) and "SeaFloorTile" (offset (0, -20, 0)).
// - "SoundZoneManager", the zones "HomeBeach" (Beach, the home ground's box), "HomeJungle" (Jungle,
//   40 x 20 x 40 around (20, 0, 20)) and "Sea" (Ocean, 4000 x 200 x 4000); "GameSound" with the
//   ambient machine (all five types) and the additive one (Ocean and Beach); "SoundEvents".
// Each island scene carries one zone over its ground (BuildIslandZone).
#include <string>

#include "GameSceneContext.h"
#include "engine/math/Vector3.h"

namespace Content::Scenes {

class WorldLookSceneContent {
public:
    static void BuildGameScene(const GameSceneContext& scene);
    // The zone of an island scene: IslandNorth Meadow, IslandEast Jungle, IslandSouth Beach.
    static void BuildIslandZone(const std::string& island, const Engine::Vector3& centre, float size);
    // "  weather: T, fog D, cloud density C, sun S\n", "  water: N tiles around (X, Z)\n" and
    // "  sound: ambient A, additive B, N zones\n" for the parts that exist; else "".
    static std::string Summary();
};

}  // namespace Content::Scenes
