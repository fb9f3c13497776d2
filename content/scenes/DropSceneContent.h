#pragma once
// Drops and gathering in the game scene:
// - "Drops": the DropManager (hand-out into the inventory, the spill into sacks).
// - "Prefabs": the PrefabsManager, whose weapon list holds the template "Sack" (a GameEntity with a
//   DropModule and its gather option) that spills are copied from.
// - A few gatherable sources of the sample design data (bushes, fibre, twigs, loose stones), each a
//   GameEntity with a DropModule and an OutlineEffector; when the scene has started, each module is
//   bound to its source's design record, which gives it its drop table and an active gather option
//   ("Gather Loot"). One stands within reach of the interaction point while no player moves it.
// Templates ("Sack", "SimpleWorldCanvas") are registered with the run's Engine::Templates when it has
// them not yet; without a template registry a spill logs what it loses.
#include <cstdint>
#include <string>
#include <vector>

#include "CommonCode/Packages/SceneLoader/SceneLoadComponent.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/scenes/Templates.h"
#include "GameSceneContext.h"

namespace Content::Scenes {

class DropSceneContent {
public:
    static void RegisterTemplates(Engine::Templates& templates);
    static void BuildGameScene(const GameSceneContext& scene);
    // A gatherable source of the design data at `position`, with its editor-set entity id; its module
    // is bound to its design record by BindSourceObjects once the scene has started.
    static Engine::SceneObject* AddSource(const std::string& name, const Engine::Vector3& position, std::int32_t id);
    static void BindSourceObjects(const std::vector<Engine::SceneObject*>& sources);
    // "  gathering: ...\n": the sources, the player's target, what entered the inventory and the sacks
    // spilled since the game scene was built; empty without a drop manager.
    static std::string Summary();
};

}  // namespace Content::Scenes
