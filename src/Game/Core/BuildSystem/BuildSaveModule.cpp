/*
 * Saves single construction parts as database rows looked up by persistent id, and stands them up
 * again on load. `AddEntity` decides whether a part needs a row of its own and `Add` writes it; a
 * part held by a matrix is left to that matrix. `LoadLocation` filters a snapshot of the table and
 * passes rows to `LoadRow`, which either moves a part the scene already has or spawns a copy,
 * restores its id and places it. SQL errors while writing or deleting are caught and logged, so
 * `Add` answers false and `RemoveData` just returns.
 */
#include "Game/Core/BuildSystem/BuildSaveModule.h"

#include <cmath>
#include <set>
#include <utility>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/SerialObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/PrefabsManager.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/sql/SqlException.h"

namespace Game::BuildSystem {

using Game::Core::Development::Components::GameIdComponent;

namespace {

// `what` names the consequence of having no database, so the log tells which row was not written,
// not deleted or not loaded. Callers must test the result for null.
std::shared_ptr<Packages::SQLiteDatabase::DataService> Database(const std::string& what) {
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    if (!db) Engine::Debug::LogError("[BuildSaveModule] No game database: " + what);
    return db;
}

// Poses are parsed from stored text; NaN or infinity in a single axis is enough to reject the
// whole vector.
bool Finite(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The live construction part of the row's template that holds the row's id already: one the scene
// placed with an editor-set id. None for anything else under that id (the identity system's clash
// rule applies to it as before).
BuildObjectComponent* ScenePart(const SerialObject& row) {
    auto* runner = Patterns::ECS::SystemsManager::Instance();
    auto* ids = runner ? runner->GetSystem<Game::Core::Development::Systems::GameIdentifierSystem>() : nullptr;
    GameIdComponent* holder = ids ? ids->Registered(row.InstanceId) : nullptr;
    if (!holder) return nullptr;
    Engine::SceneObject* object = holder->Owner();
    auto* part = object->GetComponentInChildren<BuildObjectComponent>(true);
    // A part in a matrix gets its pose from there, and a different template means the id belongs
    // to something else. Both give null, and `LoadRow` then takes the spawning path.
    if (!part || part->MatrixId() != 0 || SerialObject::TemplateName(object->Name()) != row.ObjectId) return nullptr;
    return part;
}

}  // namespace

bool BuildSaveModule::AddEntity(Patterns::ECS::GameEntity* entity) {
    auto* part = Engine::Exists(entity) ? entity->Get<BuildObjectComponent>() : nullptr;
    if (!part) {
        Engine::Debug::LogError("[Building] Not a construction part: nothing saved", entity);
        return false;
    }
    auto* gameId = entity->Get<GameIdComponent>();
    std::int32_t id = gameId ? gameId->HandlerId() : 0;
    if (gameId && id == 0) Engine::Debug::LogException("[Building] if (gameId.HandlerId == 0)", "Exception", entity);
    // True here means that nothing is left to do, not that a row was written.
    if (part->MatrixId() != 0) return true;  // saved with its matrix
    if (id == 0) Engine::Debug::LogException("[Building] GameIdComponent is Missing", "Exception", entity);
    return Add(entity->Owner(), id);
}

bool BuildSaveModule::Add(Engine::SceneObject* object, std::int32_t instanceId) {
    Engine::Debug::Log("Add Building: " + std::to_string(instanceId));
    if (!Engine::Exists(object)) {
        Engine::Debug::LogError("[BuildSaveModule] No object to save under " + std::to_string(instanceId));
        return false;
    }
    auto db = Database("the row of " + std::to_string(instanceId) + " is not written");
    if (!db) return false;
    // The row takes the object's state at this moment. Its name is reduced to the template name,
    // the key by which loading finds the prefab again.
    auto row = std::make_shared<SerialObject>(instanceId, SerialObject::TemplateName(object->Name()), *object);
    try {
        db->WriteSingle(row, true);
    } catch (const Engine::Sql::SqlException& e) {
        Engine::Debug::LogError("[BuildSaveModule] The row of " + std::to_string(instanceId) +
                                " was not written: " + e.what());
        return false;
    }
    return true;
}

void BuildSaveModule::RemoveData(std::int32_t instanceId) {
    Engine::Debug::Log("Remove Building: " + std::to_string(instanceId));
    auto db = Database("the row of " + std::to_string(instanceId) + " stays");
    if (!db) return;
    try {
        // The lookup sits inside the try as well, so an SQL error from finding the row is logged
        // like one from deleting it.
        db->Delete(GetRecord(instanceId));
    } catch (const Engine::Sql::SqlException& e) {
        Engine::Debug::LogError("[BuildSaveModule] The row of " + std::to_string(instanceId) +
                                " was not deleted: " + e.what());
    }
}

std::shared_ptr<SerialObject> BuildSaveModule::GetRecord(std::int32_t instanceId) {
    // Asks for the database without logging, because `HasObject` uses this as a plain question.
    // Null can therefore mean either no such row or no database.
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    if (!db) return nullptr;
    return db->GetRecord<SerialObject>([instanceId](const SerialObject& r) { return r.InstanceId == instanceId; });
}

bool BuildSaveModule::HasObject(std::int32_t instanceId) { return GetRecord(instanceId) != nullptr; }

bool BuildSaveModule::HasObject(const std::string& objectId) {
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    // True as soon as one row of this template exists, whatever its id or place.
    return db && db->GetRecord<SerialObject>([&](const SerialObject& r) { return r.ObjectId == objectId; });
}

void BuildSaveModule::LoadLocation(int) {
    auto db = Database("no construction is loaded");
    if (!db) return;
    const auto rows = *db->Table<SerialObject>();  // a snapshot: placing may write
    // The first row of a template at a place wins: a copied row would stand a second object there.
    std::set<std::pair<std::string, std::string>> placed;
    for (const auto& row : rows) {
        if (!row || row->ObjectId == CorpseKey) continue;
        // The key is the template plus the position text exactly as stored. Rows 12 and 40 of one
        // template with the same position text are duplicates even if their rotations differ, and
        // 40 is skipped when it comes later; two different templates may share a place.
        if (!placed.emplace(row->ObjectId, row->Position).second) {
            Engine::Debug::LogError("[BuildSaveModule] Row " + std::to_string(row->InstanceId) + " (" + row->ObjectId +
                                    ") is left in the file unused: an earlier row stands one at " + row->Position);
            continue;
        }
        LoadRow(*row);
    }
}

BuildObjectComponent* BuildSaveModule::SpawnPart(SerialObject& row, PrefabsManager* prefabs) {
    const std::string what = "[BuildSaveModule] Row " + std::to_string(row.InstanceId) + " (" + row.ObjectId + ")";
    if (!prefabs) {
        Engine::Debug::LogError(what + " is not loaded: no PrefabsManager");
        return nullptr;
    }
    Engine::SceneObject* prefab = prefabs->GetPrefab(row.ObjectId);
    if (!prefab) return nullptr;  // logged by the manager
    // The template and the pose are checked before anything is taken from the pool, so a rejected
    // row leaves no half-made copy to give back.
    if (!prefab->GetComponentInChildren<BuildObjectComponent>(true)) {
        Engine::Debug::LogError(what + " is skipped: its template is no construction part");
        return nullptr;
    }
    const Engine::Vector3 position = row.ParsedPosition();
    const Engine::Vector3 rotation = row.EulerRotation();
    if (!Finite(position) || !Finite(rotation)) {
        Engine::Debug::LogError(what + " is skipped: its pose is not finite " + row.Position + " " + row.Rotation);
        return nullptr;
    }
    Engine::SceneObject* copy = Patterns::Pool::SmartPool::Instance()->Spawn(prefab);
    if (!copy) return nullptr;
    // A pooled copy may still hang under a parent. It is detached first so that it stands on its
    // own as a scene root and doesn't follow that parent afterwards.
    if (copy->GetTransform().Parent()) copy->GetTransform().SetParent(nullptr);
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetEulerAngles(rotation);
    // Naming the copy after its template lets a later save derive the same `ObjectId` from the
    // object's name.
    copy->SetName(row.ObjectId);
    auto& runtime = Engine::Runtime::Current();
    // Without an active scene the copy stays in whatever scene the pool gave it.
    if (runtime.ActiveScene()) runtime.MoveObjectToScene(copy, runtime.ActiveScene());
    return copy->GetComponentInChildren<BuildObjectComponent>(true);
}

void BuildSaveModule::LoadRow(SerialObject& row) {
    // This must be asked before spawning. If the scene's own part already holds id 12, a copy
    // spawned for row 12 would stand beside it and clash over the id.
    if (BuildObjectComponent* placed = ScenePart(row)) {
        // The scene's own part: it takes the row's pose, no copy is made.
        const Engine::Vector3 position = row.ParsedPosition();
        const Engine::Vector3 rotation = row.EulerRotation();
        // This path doesn't pass through `SpawnPart`, so it needs its own pose check. On failure
        // the part keeps the pose the scene gave it.
        if (!Finite(position) || !Finite(rotation)) {
            Engine::Debug::LogError("[BuildSaveModule] Row " + std::to_string(row.InstanceId) + " (" + row.ObjectId +
                                    ") is skipped: its pose is not finite " + row.Position + " " + row.Rotation);
            return;
        }
        Engine::Debug::LogWarning("LoadLocation : " + row.ObjectId + " (placed in the scene)");
        Engine::SceneObject* object = placed->Owner();
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetEulerAngles(rotation);
        // The part already holds the row's id, so neither `SetGameId` nor `Place` runs for it;
        // only its pose changes.
        return;
    }
    BuildObjectComponent* part = SpawnPart(row, PrefabsManager::Instance());
    if (!part) return;
    Engine::Debug::LogWarning("LoadLocation : " + row.ObjectId);
    auto* entity = part->Entity();
    // Reports a template that brings its own id component. Loading goes on, and `SetGameId` below
    // replaces that id with the row's.
    if (entity && entity->Get<GameIdComponent>())
        Engine::Debug::LogError("Seems Like wrong init " + row.ObjectId, part);
    // The id is restored before placing, so whatever wakes up in `Place`, such as a chest setting
    // up its storage, already finds the part under its saved id.
    part->SetGameId(row.InstanceId);
    // Asks for the navigation piece. Placing also fills health to its maximum, so a part loaded
    // this way starts undamaged.
    part->Place(false, true);
}

}  // namespace Game::BuildSystem
