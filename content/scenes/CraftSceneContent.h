#pragma once
// Crafting in the game scene: "Crafting" with the CraftModel, the CraftController and the
// WorkbenchController (one start list), the workbench template "WorkTable" and one placed bench of it
// ("WorkTable", persistent id BenchId) next to the interaction point.
#include <cstdint>
#include <string>
#include "GameSceneContext.h"

namespace Engine {
class SceneObject;
class Templates;
}  // namespace Engine

namespace Content::Scenes {

class CraftSceneContent {
public:
    static constexpr const char* BenchTemplate = "WorkTable";
    static constexpr std::int32_t BenchId = 5001;

    static void RegisterTemplates(Engine::Templates& templates);
    static void BuildGameScene(const GameSceneContext& scene);
    // "  crafting: ...\n": the recipes of the current place, the selection and the process, then
    // "  workbenches: ...\n" with the placed benches and the inbox; empty without a crafting model.
    static std::string Summary();

private:
    // A workbench's modules: the entity, its design name, its id, the module with its display.
    static void BuildBench(Engine::SceneObject& bench, std::int32_t id);
};

}  // namespace Content::Scenes
