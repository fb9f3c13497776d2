#pragma once
// The save rows ("SerialObject") of free-standing constructions in the current slot's game database,
// read through the database's cached table (a row written in this run is seen at once, before any
// commit). Without an open game database every call logs an error and does nothing.
//
// - AddEntity(entity): a placed part outside every matrix gets its row under its id; a part of a
//   matrix is saved with the matrix. An id component missing or holding 0 logs
//   "[Building] GameIdComponent is Missing" / "[Building] if (gameId.HandlerId == 0)" (exceptions) and
//   the row is written under 0 all the same.
// - Add(object, id): "Add Building: " + id; the row (template name = the object's name up to the first
//   "(") replaces any row of that id. False when it was not written (logged).
// - RemoveData(id): "Remove Building: " + id; a missing row is the data layer's "Try to Delete Null".
// - GetRecord(id), HasObject(id), HasObject(template name).
// - LoadLocation(slot): every row but the corpse's ("PLAYER_CORPSE_KEY") is spawned from its template
//   with the stored pose and id ("LoadLocation : " + name, a warning). A row is skipped with a log
//   when its template is missing or is no construction part (no BuildObjectComponent), or when its
//   position or rotation is not finite, or when an earlier row of its template stands at its position
//   (a copied row); skipped rows stay in the table. A row whose id a live free-standing part of its
//   template holds already (one the scene placed with an editor-set id) moves that part to the row's
//   pose instead of spawning a second one ("LoadLocation : " + name + " (placed in the scene)").
#include <cstdint>
#include <memory>
#include <string>

class PrefabsManager;
namespace Engine {
class SceneObject;
}
namespace Patterns::ECS {
class GameEntity;
}

namespace Game::BuildSystem {

class BuildObjectComponent;
class SerialObject;

class BuildSaveModule {
public:
    static constexpr const char* CorpseKey = "PLAYER_CORPSE_KEY";

    static bool AddEntity(Patterns::ECS::GameEntity* entity);
    static bool Add(Engine::SceneObject* object, std::int32_t instanceId);
    static void RemoveData(std::int32_t instanceId);
    static std::shared_ptr<SerialObject> GetRecord(std::int32_t instanceId);
    static bool HasObject(std::int32_t instanceId);
    static bool HasObject(const std::string& objectId);
    static void LoadLocation(int slot);
    // A copy of the row's construction template (looked up in `prefabs`) at the row's pose, named after the template
    // and without a parent in the active scene: the part, or none when the row is skipped (no template, no construction
    // part, a pose that is not finite; each logged). Matrix loading spawns through it.
    static BuildObjectComponent* SpawnPart(SerialObject& row, PrefabsManager* prefabs);

private:
    static void LoadRow(SerialObject& row);
};

}  // namespace Game::BuildSystem
