#pragma once
// The extractor in the game scene: "Extractors" (the ExtractorController on its start list), the
// extractor panel "Extractor" in the inventory menu (with its upgrade panel "Upgrade"), the template
// "RoastingPit" (a bench of type 8 that roasts what its recipes take, unit by unit) and one placed near
// the start (persistent id PitId; its output storage uses PitId + 1).
#include <cstdint>
#include <string>
#include "GameSceneContext.h"

namespace Engine {
class SceneObject;
class Templates;
}  // namespace Engine

namespace Content::Scenes {

class ExtractorSceneContent {
public:
    static constexpr const char* PitTemplate = "RoastingPit";
    static constexpr std::int32_t PitId = 5003;

    static void RegisterTemplates(Engine::Templates& templates);
    // After the game screens and the crafting content.
    static void BuildGameScene(const GameSceneContext& scene);
    // "  extractor: RoastingPit (<n> in, <m> out, no process | a process)\n"; empty without one.
    static std::string Summary();
};

}  // namespace Content::Scenes
