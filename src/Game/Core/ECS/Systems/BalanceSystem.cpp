/*
 * Resolves an entity's balance id to a design record through a cache, so entities with the same id
 * are handed the same record object. A found record replaces whatever the handler held, while a
 * miss mostly just fills a gap.
 */
#include "Game/Core/ECS/Systems/BalanceSystem.h"

#include "Game/Constants/BalanceVersion.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "engine/log/Debug.h"

namespace Game::Core::Development::Systems {

using Game::DataBase::Classes::SourceBalance;

BalanceSystem::Record BalanceSystem::ReceiveBalance(const std::string& sourceName) {
    if (auto it = _balances.find(sourceName); it != _balances.end()) return it->second;
    Record record = FindDesignRecord(sourceName);
    // A null from an unavailable database or a failed read is stored like a plain miss, so that id
    // is not queried again by this system.
    _balances.emplace(sourceName, record);
    return record;
}

BalanceSystem::Record BalanceSystem::FindDesignRecord(const std::string& sourceName) {
    auto db = Game::DataBase::DataBaseManager::BalanceDataBase();
    if (!db) return nullptr;
    try {
        return db->GetRecord<SourceBalance>(
            [&sourceName](const SourceBalance& s) { return s.SourceName() == sourceName; });
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[BalanceSystem] The design data cannot be read for " + sourceName + ": " + e.what());
        return nullptr;
    }
}

void BalanceSystem::InitializeComponent(Patterns::ECS::GameEntity* entity) {
    auto* idComponent = entity->Get<Components::BalanceIdComponent>();
    if (!idComponent) return;
    auto* handler = entity->GetOrCreate<Components::BalanceHandlerComponent>();
    const std::string& id = idComponent->BalanceId();
    if (Record record = ReceiveBalance(id)) {
        handler->SetSourceBalance(std::move(record));
        // Stamped only on a match; without a design row the id component keeps the version it had.
        idComponent->SetBalanceVersion(Game::Constants::BalanceVersion::Cached());
        return;
    }
    // Reached only without a design row: a named id keeps a record already on the handler, an
    // empty id replaces it.
    if (!handler->SourceBalance() || id.empty()) handler->SetSourceBalance(std::make_shared<SourceBalance>(id));
}

}  // namespace Game::Core::Development::Systems
