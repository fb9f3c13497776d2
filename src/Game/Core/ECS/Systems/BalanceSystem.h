#pragma once
// Gives every entity that names a balance record (`BalanceIdComponent`) its `SourceBalance` row on a
// `BalanceHandlerComponent`. Runs first: the battle, drop and respawn systems read the record.
//
// - `ReceiveBalance(id)`: the first design row of that `SourceName`, looked up once per id for the
//   system's life; a miss is cached too.
// - At creation: found, the handler takes it and the id component the downloaded design version
//   (`BalanceVersion::Cached`, the same as `BalanceLoader::CachedVersion`); not found, a handler
//   without record, or any handler when the id is empty, gets an empty record named by the id; an
//   editor-set record otherwise stays.
#include <map>
#include <memory>
#include <string>

#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

class BalanceSystem : public Patterns::ECS::AbstractSystem {
public:
    using Record = std::shared_ptr<Game::DataBase::Classes::SourceBalance>;

    Patterns::ECS::EntityManager* EntityManager() const { return Patterns::ECS::EntityManager::Instance(); }

    void OnEntityCreate(Patterns::ECS::GameEntity* entity) override { InitializeComponent(entity); }
    Record ReceiveBalance(const std::string& sourceName);
    // The first design row of that `SourceName`, uncached; none (logged) when the design data cannot
    // be read.
    static Record FindDesignRecord(const std::string& sourceName);
    void InitializeBalance() {}

private:
    void InitializeComponent(Patterns::ECS::GameEntity* entity);

    std::map<std::string, Record> _balances;
};

ENGINE_TYPE(BalanceSystem, "Game.Core.Development.Systems.BalanceSystem").Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game::Core::Development::Systems
