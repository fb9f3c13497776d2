/*
 * Carries the state of a fixed list of component types between live entities and rows of the game
 * database. Inwards, an added id component is queued, Run reads the entity's rows, and each row
 * fills an existing or new component before OnComponentDeserialized announces it. Outwards,
 * components are indexed in _state as they are added and written when they are destroyed or when
 * the game is saved. A removed component loses its row instead. A single row that fails is logged
 * and passed over, except that the snapshot finally throws so the save does not count as complete.
 */
#include "Game/Core/ECS/Systems/SerializationSystem.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CommonCode/Packages/SQLiteDatabase/RowRef.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/GameTables.h"
#include "Game/Core/ECS/Components/HealthComponent.h"
#include "Game/Core/ECS/Components/RespawnTimerComponent.h"
#include "Game/Core/ECS/Components/SpawnIdComponent.h"
#include "Game/Core/ECS/Components/TameComponent.h"
#include "Game/Core/ECS/Components/TransformComponent.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

ENGINE_TYPE(SerializationSystem, "Game.Core.Development.Systems.SerializationSystem")
    .Base<Patterns::ECS::AbstractSystem>();

namespace {

using Components::GameComponent;
using Game::DataBase::DataBaseManager;
using Packages::SQLiteDatabase::RowRef;
using Patterns::SaveSystems::SaveController;

// For log texts: the registered name, or the implementation's own type name when the class is not
// registered.
std::string ClassName(std::type_index type) {
    const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type);
    return info ? info->Name() : type.name();
}

std::string ObjectName(const Engine::Component* component) {
    return component && component->Owner() ? component->Owner()->Name() : std::string();
}

// On an object and not destroyed: a free-standing component is no stored state.
bool IsLive(const Engine::Component* component) { return Engine::Exists(component) && component->Owner(); }

// For log texts; 0 when the component is not a GameComponent.
std::int32_t GameIdOf(const Patterns::ECS::AbstractComponent* component) {
    auto* keyed = dynamic_cast<const GameComponent*>(component);
    return keyed ? keyed->GameId() : 0;
}

}  // namespace

// Every slot holds the stored components' tables: created with the slot, checked when it opens.
[[maybe_unused]] const bool componentTables = [] {
    // Runs during static initialisation. StoredTypes keeps its list in a function-local static, so
    // the list is ready even this early.
    for (std::type_index type : SerializationSystem::StoredTypes()) Game::DataBase::GameTables::Register(type);
    return true;
}();

SerializationSystem::SerializationSystem() : _state(StoredTypes()) {}

// The one list behind table registration, table creation, the index, restoring and the snapshot: a
// type added here takes part in all of them. Its order is also the order in which an entity's
// components are restored and announced, so the respawn timer comes first.
const std::vector<std::type_index>& SerializationSystem::StoredTypes() {
    static const std::vector<std::type_index> types{
        typeid(Components::RespawnTimerComponent), typeid(Components::TransformComponent),
        typeid(Components::TameComponent),         typeid(Components::SpawnIdComponent),
        typeid(Components::HealthComponent),       typeid(BattleSystem::DeadComponent)};
    return types;
}

// One event for the whole program, created on first use, so a handler can subscribe without having
// a SerializationSystem instance.
Engine::Event<Patterns::ECS::AbstractComponent*>& SerializationSystem::OnComponentDeserialized() {
    static Engine::Event<AbstractComponent*> event;
    return event;
}

void SerializationSystem::Initialize() {
    auto db = DataBaseManager::GameDataBase();
    if (!db) {
        Engine::Debug::LogError("[Serialization] No game database: the component tables were not created", this);
        return;
    }
    for (std::type_index type : StoredTypes()) {
        // The try is inside the loop, so one table that fails does not keep the others from being
        // created.
        try {
            db->CreateTable(type);
        } catch (const std::exception& e) {
            Engine::Debug::LogError("[Serialization] Cant create the table " + ClassName(type) + ": " + e.what(), this);
        }
    }
}

void SerializationSystem::Subscribe() {
    // Without the flag a second call would register each handler twice, and one added id would be
    // queued and restored twice.
    if (subscribed_) return;
    subscribed_ = true;
    SaveController::OnSave().Add(this, &SerializationSystem::MakeSnapshot);
    GameEntity::OnComponentAdded().Add(this, &SerializationSystem::OnComponentAdded);
    GameEntity::OnComponentRemoved().Add(this, &SerializationSystem::OnComponentRemoved);
    GameEntity::OnComponentDestroy().Add(this, &SerializationSystem::OnComponentDestroyed);
}

void SerializationSystem::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    SaveController::OnSave().Remove(this, &SerializationSystem::MakeSnapshot);
    GameEntity::OnComponentAdded().Remove(this, &SerializationSystem::OnComponentAdded);
    GameEntity::OnComponentRemoved().Remove(this, &SerializationSystem::OnComponentRemoved);
    GameEntity::OnComponentDestroy().Remove(this, &SerializationSystem::OnComponentDestroyed);
}

// Restoring is put off until Run, so no rows are read inside the add event. An id of 0 leaves
// early and is neither queued nor passed to the index.
void SerializationSystem::OnComponentAdded(AbstractComponent* component) {
    if (auto* id = dynamic_cast<GameIdComponent*>(component)) {
        if (id->HandlerId() == 0) {
            Engine::Debug::LogError("Deserialize Skipped Coz : GameId 0 " + ObjectName(id), id);
            return;
        }
        _deserializeQueue.emplace_back(id);
    }
    _state.AddComponent(component);
}

// Removal means the state itself is gone, so the row is deleted; OnComponentDestroyed is the
// opposite case and writes the row. The index entry goes first, so it is dropped even when there
// is no database or the delete fails.
void SerializationSystem::OnComponentRemoved(AbstractComponent* component) {
    if (!_state.IsComponentSupported(component)) return;
    _state.RemoveComponent(component);
    auto db = DataBaseManager::GameDataBase();
    if (!db) return;
    try {
        db->Delete(RowRef::Of(*component));
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[Serialization] Cant delete the " + ClassName(typeid(*component)) + " row of GameId " +
                                    std::to_string(GameIdOf(component)) + ": " + e.what(),
                                component);
    }
}

void SerializationSystem::OnComponentDestroyed(AbstractComponent* component) {
    if (!_state.IsComponentSupported(component)) return;
    // Written before it leaves the index, as this is the last chance to keep its values. The
    // result is not used: the component is going away whether or not the write worked.
    SerializeComponent(component);
    _state.RemoveComponent(component);
}

void SerializationSystem::Run() {
    // Loops until the queue is empty, so ids queued by handlers during a restore are still handled
    // in the same Run.
    while (!_deserializeQueue.empty()) {
        // A copy, because pop_front destroys the front element. An id component that died while
        // waiting resolves to null and is skipped.
        Engine::Ref<GameIdComponent> id = _deserializeQueue.front();
        _deserializeQueue.pop_front();
        if (GameIdComponent* component = id.Get()) DeserializeEntity(nullptr, component);
    }
}

// Either argument may be null and is then derived from the other: Run passes only the id
// component, DeserializeSelfCommand only the entity.
void SerializationSystem::DeserializeEntity(GameEntity* entity, GameIdComponent* idComponent) {
    if (!idComponent && entity) idComponent = entity->Get<GameIdComponent>();
    if (!idComponent) return;
    if (!entity) entity = idComponent->Entity();
    if (!entity) return;
    const std::int32_t id = idComponent->HandlerId();
    if (id == 0) Engine::Debug::LogError("[Serialization] Cant Deserialize 0 GameID: " + ObjectName(entity), entity);
    auto db = DataBaseManager::GameDataBase();
    if (!db) return;
    // All rows first, under one read lock of the file (a savepoint when no transaction is open); the
    // components are filled and announced after it, so no handler runs inside it.
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> rows;
    auto read = [&] {
        for (std::type_index type : StoredTypes())
            if (auto row = FindRow(*db, id, type, *entity)) rows.emplace_back(type, std::move(row));
    };
    // When no transaction can be begun here, the rows are read directly.
    if (db->CanBegin())
        db->RunInTransaction(read);
    else
        read();
    // Types without a row are not in the list, so such a component keeps the values it already
    // has.
    for (auto& [type, row] : rows) Restore(*entity, type, row.get());
}

// Null means either that there is no row or that reading it failed and was logged. The caller
// treats both alike, so one unreadable row does not stop the entity's other components from being
// restored.
std::shared_ptr<void> SerializationSystem::FindRow(Packages::SQLiteDatabase::DataService& db, std::int32_t id,
                                                   std::type_index type, GameEntity& entity) {
    try {
        return db.Find(id, type);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[Serialization] Cant read the " + ClassName(type) + " row of GameId " +
                                    std::to_string(id) + ": " + e.what(),
                                &entity);
        return nullptr;
    }
}

void SerializationSystem::Restore(GameEntity& entity, std::type_index type, void* row) {
    // The row is an untyped pointer to an object of class type. The registry converts it, since
    // the AbstractComponent part need not start at the same address and a plain cast from void
    // would ignore that.
    const auto* source =
        static_cast<const AbstractComponent*>(Engine::TypeRegistry::Find(type)->Upcast(row, typeid(AbstractComponent)));
    auto* component = dynamic_cast<AbstractComponent*>(entity.Get(type));
    if (component) {
        // Filled in place, so references to the existing component stay valid.
        ApplyProperties(component, source);
    } else {
        component = dynamic_cast<AbstractComponent*>(entity.Create(type));
        if (!component) return;  // logged by Create
        // Initialize comes before the copy so that stored values win over anything it sets, and
        // AddModule comes last so that the component joins the entity already filled.
        component->Initialize(&entity);
        ApplyProperties(component, source);
        entity.AddModule(component);
    }
    // Raised only after the values are in, because handlers read them at once: RespawnSystem takes
    // the destroy time from the timer it is given.
    OnComponentDeserialized().Raise(component);
}

void SerializationSystem::ApplyProperties(AbstractComponent* target, const AbstractComponent* source) {
    if (!target || !source) return;
    const Engine::TypeInfo* info = Engine::TypeRegistry::TypeOf(*target);
    // The copy below works on raw addresses, so both objects must have exactly the same dynamic
    // class; a derived class on one side is refused too.
    if (!info || typeid(*source) != typeid(*target)) {
        Engine::Debug::LogError("[Serialization] ApplyProperties needs two components of one registered class", target);
        return;
    }
    // A dynamic_cast to void gives the start of the complete object, which matches the type info
    // of the dynamic class even when AbstractComponent is not its first base.
    void* to = dynamic_cast<void*>(target);
    const void* from = dynamic_cast<const void*>(source);
    for (const auto& field : info->OwnFields())
        if (field->IsPublic() && field->CanRead() && field->CanWrite()) field->CopyValue(from, to);
}

bool SerializationSystem::SerializeComponent(AbstractComponent* component) {
    // Applying typeid to a dereferenced null pointer throws std::bad_typeid, so a null component
    // is reported under the base class and left for Write to refuse.
    return Write(component,
                 component ? std::type_index(typeid(*component)) : std::type_index(typeid(AbstractComponent)));
}

// The type is passed separately because the component may be null or already destroyed, and the
// log still has to name it. A dead component, a missing database and a failed insert are each
// logged and give false.
bool SerializationSystem::Write(AbstractComponent* component, std::type_index type) {
    if (!IsLive(component)) {
        Engine::Debug::LogError("Cant Serialize Null Component: " + ClassName(type));
        return false;
    }
    auto db = DataBaseManager::GameDataBase();
    if (!db) {
        Engine::Debug::LogError("[Serialization] No game database to write " + ClassName(type) + " to", component);
        return false;
    }
    try {
        // Replaces the row with the same key, so repeated saves of one component do not pile up
        // rows.
        db->InsertOrReplace(RowRef::Of(*component));
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[Serialization] Cant Serialize " + ClassName(type) + " of GameId " +
                                    std::to_string(GameIdOf(component)) + ": " + e.what(),
                                component);
        return false;
    }
    // Drops what is cached for this type, so a later read does not get a row from before this
    // write.
    db->DeleteCache(type);
    return true;
}

// Goes on after a failed row so that each failure is logged, and throws only at the end. The
// exception tells the save that state was lost.
void SerializationSystem::MakeSnapshot(int /*slot*/) {
    auto db = DataBaseManager::GameDataBase();
    if (!db) {
        Engine::Debug::LogError("[Serialization] No game database to take the snapshot into", this);
        return;
    }
    // The rows join the save's transaction; the save commits once, after every owner wrote.
    if (db->CanBegin()) db->BeginTransactions();
    int failed = 0;
    std::string first;
    for (std::type_index type : StoredTypes())
        for (const auto& component : _state.GetComponents(type)) {
            // A component gone since it was indexed is no state to keep (Write logs it).
            const bool live = IsLive(component.Get());
            // The counter moves only for a live component whose write failed, because the
            // conditions are tested from left to right. With two such failures the first takes it
            // from 0 to 1 and records its class name; the second takes it to 2 and leaves the name
            // alone.
            if (!Write(component.Get(), type) && live && failed++ == 0) first = ClassName(type);
        }
    Engine::Debug::Log(db->FilePath());
    // Logged row by row by Write; a save that lost a component's state is no save.
    if (failed > 0)
        throw std::runtime_error(std::to_string(failed) + " component row" + (failed > 1 ? "s" : "") +
                                 " could not be written (the first a " + first + ")");
}

// The component stands on no object, so Write refuses it: the command produces the log line and
// leaves the database untouched.
void SerializationSystem::SerializeTestCommand() {
    Components::RespawnTimerComponent loose;
    loose.SetDestroyTime(1);
    SerializeComponent(&loose);
}

void SerializationSystem::DeserializeTestCommand() {
    auto db = DataBaseManager::GameDataBase();
    if (!db) return;
    try {
        // Creates the table first, so that the lookup does not depend on Initialize having done
        // it. The result is only logged and nothing is restored.
        db->CreateTable(typeid(Components::RespawnTimerComponent));
        const bool found = db->Find(0, typeid(Components::RespawnTimerComponent)) != nullptr;
        Engine::Debug::Log(std::string("[Serialization] RespawnTimerComponent 0: ") + (found ? "found" : "none"), this);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[Serialization] ") + e.what(), this);
    }
}

void SerializationSystem::DeserializeSelfCommand() {
    // Restores at once, without going through the queue, and the id component is looked up on the
    // entity.
    if (auto* entity = Owner()->GetComponent<GameEntity>()) DeserializeEntity(entity, nullptr);
}

}  // namespace Game::Core::Development::Systems
