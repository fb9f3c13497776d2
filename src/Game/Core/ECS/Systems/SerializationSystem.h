#pragma once
// The persistence of entity components: six stored classes, one table each in the slot's game
// database, one row per entity keyed by its game id. Classes, in the fixed order of table creation,
// restoring and writing (`StoredTypes()`): RespawnTimerComponent, TransformComponent, TameComponent,
// SpawnIdComponent, HealthComponent, BattleSystem::DeadComponent.
//
// - `Initialize()`: creates the six tables in the current game database when missing.
// - While enabled it follows `SaveController::OnSave` (`MakeSnapshot`) and the entities' component
//   events:
//   - added: a `GameIdComponent` with a non-zero id is queued for restoring (id 0 logs
//     "Deserialize Skipped Coz : GameId 0 " + the object's name); a stored component is indexed;
//   - removed from a living entity: unindexed, and its row is deleted at once;
//   - its object destroyed: the component is written, then unindexed.
// - `Run()` restores every queued entity (`DeserializeEntity`): for each stored class with a row
//   under the entity's id (found by key in the file, past the data service's cache), the entity's
//   component of exactly that class gets the row's values; a missing one is obtained for the object
//   (`Create(type)`), bound, filled and only then added (`AddModule`), so its announcement carries the
//   stored values. `OnComponentDeserialized` follows each restored component.
// - `MakeSnapshot(slot)`: opens a transaction when none is open and writes every indexed component
//   into it; it commits nothing (the save commits once, after every owner). A row that fails to write
//   is logged with its class and id, the others are still written, and then it throws, so the save
//   counts as failed.
// - Writes and deletes open no transaction of their own: they join the open one (durable at the next
//   commit), or take effect at once.
// A component that does not exist any more (destroyed, or on no object) is not written:
// "Cant Serialize Null Component: " + its class.
#include <cstdint>
#include <deque>
#include <memory>
#include <typeindex>
#include <vector>

#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/GameState.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Packages::SQLiteDatabase {
class DataService;
}

namespace Game::Core::Development::Systems {

class SerializationSystem : public Patterns::ECS::AbstractSystem {
public:
    using AbstractComponent = Patterns::ECS::AbstractComponent;
    using GameEntity = Patterns::ECS::GameEntity;
    using GameIdComponent = Components::GameIdComponent;

    SerializationSystem();

    static const std::vector<std::type_index>& StoredTypes();
    // Raised for every component that received a stored row.
    static Engine::Event<AbstractComponent*>& OnComponentDeserialized();

    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Run() override;

    // With no id component, the entity's own; with no entity, the id component's.
    void DeserializeEntity(GameEntity* entity, GameIdComponent* idComponent);
    // Writes the component's row; false when it was not written (logged).
    bool SerializeComponent(AbstractComponent* component);
    void MakeSnapshot(int slot);
    // Every public property the target's class declares (mapped or not) takes the source's value,
    // through its setter. Both must be of the same class.
    static void ApplyProperties(AbstractComponent* target, const AbstractComponent* source);

    const GameState& State() const { return _state; }
    std::size_t QueuedCount() const { return _deserializeQueue.size(); }

    // Developer commands.
    void SubscribeCommand() { Subscribe(); }
    // Writes a free-standing respawn timer (DestroyTime 1); refused, as it is on no object.
    void SerializeTestCommand();
    // Creates the respawn-timer table when missing and looks up key 0.
    void DeserializeTestCommand();
    // Restores the entity on the system's own object.
    void DeserializeSelfCommand();

    void OnComponentAdded(AbstractComponent* component);
    void OnComponentRemoved(AbstractComponent* component);
    void OnComponentDestroyed(AbstractComponent* component);

private:
    bool Write(AbstractComponent* component, std::type_index type);
    static std::shared_ptr<void> FindRow(Packages::SQLiteDatabase::DataService& db, std::int32_t id,
                                         std::type_index type, GameEntity& entity);
    void Restore(GameEntity& entity, std::type_index type, void* row);

    GameState _state;
    std::deque<Engine::Ref<GameIdComponent>> _deserializeQueue;
    bool subscribed_ = false;
};

}  // namespace Game::Core::Development::Systems
