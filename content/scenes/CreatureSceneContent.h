#pragma once
// The game's creatures. On "GameSystems" (before "Player", which orders the runner): the creature
// system (behaviour template "CreatureBehaviour"), the pose system and the group system. The creature
// templates "Rabbit", "Wolf", "Donkey" and "Crab" (the placed creatures are built the same way, in
// the scene being built): a creature with its balance and game ids, a damage
// receiver with its health and a solid collider, a navigation agent (speed 0), the move module, a look
// point and an animator that declares every parameter the creature states use ("Default" on layer
// 1, "Taunt" on layer 0). Placed on the home ground (after "Player", whose ground is walkable): three
// rabbits 30 m east of the spawn point, a donkey 20 m north, two crabs on the south shore, each kind
// out of the others' reaction and patrol range. On "IslandNorth": the wolf pack "WolfPack" (group
// 9010) of three wolves 9011 to 9013, the first its leader.
#include <string>

#include "GameSceneContext.h"
#include "engine/math/Vector3.h"
#include "engine/scenes/Templates.h"

namespace Content::Scenes {

class CreatureSceneContent {
public:
    static constexpr const char* BehaviourTemplateName = "CreatureBehaviour";

    static void RegisterTemplates(Engine::Templates& templates);
    // The three creature systems on "GameSystems".
    static void BuildSystems(const GameSceneContext& scene);
    // The creatures of the home ground.
    static void BuildGameScene(const GameSceneContext& scene);
    // The wolf pack, placed in the scene being built around `centre`.
    static void BuildIslandNorth(const Engine::Vector3& centre);
    // "  creatures: N (Kind n, ...), B with behaviour, M with a move module; groups: Name k members,
    // leader Kind#id\n" while the game scene is loaded, else "".
    static std::string Summary();
};

}  // namespace Content::Scenes
