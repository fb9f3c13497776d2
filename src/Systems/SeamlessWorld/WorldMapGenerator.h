#pragma once
// The world builder's settings as the scene keeps them; the building is an editor tool, so nothing
// here runs in the game.
#include <string>
#include <vector>

#include "Systems/SeamlessWorld/SeamlessWorld.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Systems::Seamless_World {

class WorldMapGenerator : public Engine::Component {
public:
    int segmentScale = 100;
    float groundZero = -9.99f;
    bool generateScenes = false;
    bool CreateScenes = false;
    std::vector<SeamlessWorld> segments;
    std::vector<Engine::Ref<Engine::SceneObject>> segmentObjects;
    std::string scenesPath = "Assets/_Scenes/WorldMap/";
    std::string globalMapPath = "Assets/StreamingAssets/globalMap.xml";
};

}  // namespace Systems::Seamless_World
