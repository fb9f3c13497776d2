#pragma once
// The game's creatures. On "GameSystems" (before "Player", which orders the runner): the creature
// system (behaviour template "CreatureBehaviour"), the pose system and the group system. The creature
// templates "Rabbit", "Wolf", "Donkey" and "Crab" (the placed creatures are built the same way, in
// the scene being built): a creature with its balance and game ids, a damage
// receiver with its health and a solid collider, a navigation agent (speed 0), the move module, a look
// point and an animator that declares every parameter the creature states use ("Default" on layer
// 1, "Taunt" on layer 0). The wolf, donkey and crab carry an attack collider ("Teeth", "Hooves",
// "Claw") and an attack state on layer 1 ("AttackTrigger") whose events open and close the hit; the
// wolf's also opens a window of invulnerability (its invulnerability module fades an effect). Every
// creature's target module searches the scene's receiver registry. Also on "GameSystems": the tame
// system, its group of pets on "TamedAnimals" (group 9900), and the "TameCanvas" template (the bars
// over a pet). Placed on the home ground (after "Player", whose ground is walkable): the
// "RabbitWarren" group (handler id 9100) of three rabbits 9001 to 9003 30 m east of the spawn point,
// a donkey 20 m north, two crabs on the south shore, each kind out of the others' reaction and patrol
// range. On "IslandNorth": the wolf pack "WolfPack" (group
// 9010) of three wolves 9011 to 9013, the first its leader.
#include <cstdint>
#include <string>
#include <vector>

#include "GameSceneContext.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/scenes/Templates.h"

namespace Content::Scenes {

class CreatureSceneContent {
public:
    static constexpr const char* BehaviourTemplateName = "CreatureBehaviour";
    static constexpr const char* TamedAnimalsName = "TamedAnimals";
    static constexpr std::int32_t TamedGroupId = 9900;
    static constexpr const char* WarrenName = "RabbitWarren";
    static constexpr std::int32_t WarrenId = 9100;
    static constexpr const char* PetIslandsListName = "IslandTracking";

    static void RegisterTemplates(Engine::Templates& templates);
    // The three creature systems on "GameSystems".
    static void BuildSystems(const GameSceneContext& scene);
    // The pet manager on "TamedAnimals": its templates, and the islands whose pet rows it restores.
    static void BuildPetManager(Engine::SceneObject& pets);
    // The creatures of the home ground.
    static void BuildGameScene(const GameSceneContext& scene);
    // The wolf pack, placed in the scene being built around `centre`.
    static void BuildIslandNorth(const Engine::Vector3& centre);
    // A creature of `kind` ("Rabbit", "Wolf", "Donkey", "Crab") with its game id, built as its template
    // is, in the scene being built; an unknown kind logs an error and gives nullptr.
    static Engine::SceneObject* PlaceCreature(const std::string& kind, std::int32_t id, const Engine::Vector3& at);
    // A group "name" (handler id `id`) at `at` of the placed `members`, the first its leader.
    static void PlacePack(const std::string& name, std::int32_t id, const Engine::Vector3& at,
                          const std::vector<Engine::SceneObject*>& members);
    // "  creatures: N (Kind n, ...), B with behaviour, M with a move module; groups: Name k members,
    // leader Kind#id\n" while the game scene is loaded, else "".
    static std::string Summary();
    // "  taming: N tamable kinds (Kind, ...), P pets\n  creature rows: R (group G)\n" (a count after
    // each group when there are several); "" without a runtime.
    static std::string TamingSummary();
    // "  pets: N (Kind#id health H of M, hunger U of V, ridden no, ...); tamed T, fed F, taken K, summoned S".
    static std::string PetsSummary();
    // One line a pet for a dump, sorted: "Kind#id at (x, y, z), in the player's group" (or ", in no
    // player's group"), to three decimals; empty without pets.
    static std::vector<std::string> PetDumpLines();
};

}  // namespace Content::Scenes
