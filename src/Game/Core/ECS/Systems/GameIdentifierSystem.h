#pragma once
// The entity identity system: gives every entity created with a `GameIdComponent` an id that no live
// entity of the scene holds, keeps the registry of ids in use and re-keys an entity on request.
//
// - `OnEntityCreate(entity)`: `InitializeComponent` with the entity's `GameIdComponent`, when it has
//   one. It runs before the entity's components are announced, so the persistence system sees the id.
// - `InitializeComponent(id)`: key = `HandlerId`, or the instance id of its object when that is 0 (an
//   instance id beyond 32 bits is logged and a generated id is used instead). A key that is free, or
//   held by a destroyed component, is taken without a log. A key a live component holds (this one
//   included) logs "[GameIdSystem] Adding Existing GameId: <key> Object: <name>" (this object
//   attached) and "[GameIdSystem] Colliding with:" (the holder's object attached); the newcomer gets
//   `GenerateId()` and the holder keeps its id. Construction code calls it for a `GameIdComponent` it
//   made, before `AddModule`.
// - `Reinitialize(id)`: a fresh id for a registered component (a tamed creature is a new individual):
//   the entry under its old id goes (whatever it holds), then it gets `GenerateId()`. With nothing else
//   registered the new id is the old one + 1 or - 1. An id of 0 logs "Try To Reinitialize not inited
//   GameId" and changes nothing.
// - `GenerateId()`: with an even chance (the engine's random source), the largest registered key + 1
//   or the smallest - 1; stale entries count; an empty registry gives 1 or -1. A branch that would
//   leave the 32-bit range takes the other one.
// - `Release(id)`: the entry under the component's id goes when it names that component.
// - `Reserve(key)`: a key an owner uses for a second storage of its own (an extractor's output at its
//   id + 1) is given to no entity: a newcomer asking for it is treated as colliding, and `GenerateId`
//   steps over it. A key a live entity holds already cannot be reserved (an error, false).
// Entries are never removed when an entity goes; a destroyed holder counts as absent everywhere.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <optional>

#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "engine/core/Ref.h"

namespace Game::Core::Development::Systems {

class GameIdentifierSystem : public Patterns::ECS::AbstractSystem {
public:
    using GameIdComponent = Components::GameIdComponent;

    void OnEntityCreate(Patterns::ECS::GameEntity* entity) override;
    void InitializeComponent(GameIdComponent* idComponent);
    void Reinitialize(GameIdComponent* idComponent);
    std::int32_t GenerateId();
    // Frees the component's current id when the registry holds it for this very component (its id
    // moves elsewhere, as when a construction part is restored or replaced).
    void Release(GameIdComponent* idComponent);
    bool Reserve(std::int32_t key);
    bool IsReserved(std::int32_t key) const { return reserved_.count(key) != 0; }

    // The live component registered under `id`, else none.
    GameIdComponent* Registered(std::int32_t id) const;
    // Entries, stale ones included.
    std::size_t RegistryCount() const { return _idComponents.size(); }

private:
    // `GenerateId` around the registry, or around `pivot` when the registry is empty.
    std::int32_t GenerateIdAround(std::int32_t pivot);
    void Register(GameIdComponent* idComponent, std::int32_t key);
    void Unregister(std::int32_t key);
    // Widens the key range by `key`.
    void Span(std::int32_t key);
    bool HasKeys() const { return !_idComponents.empty() || !reserved_.empty(); }

    std::unordered_map<std::int32_t, Engine::Ref<GameIdComponent>> _idComponents;
    std::unordered_set<std::int32_t> reserved_;
    // The smallest and largest key (stale entries and reservations included); valid while HasKeys().
    std::int32_t low_ = 0, high_ = 0;
};

}  // namespace Game::Core::Development::Systems
