#include "Game/Core/ECS/Systems/UpgradeSystem.h"

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"

namespace Game::Core::Development::Systems {

using Game::DataBase::Classes::UpgradeBalance;

void UpgradeSystem::Initialize() {
    _components = std::make_unique<Patterns::ECS::ComponentCollection<Components::UpgradeBalanceComponent>>();
    _balance.clear();
    if (auto db = Game::DataBase::DataBaseManager::BalanceDataBase())
        for (const auto& row : *db->Table<UpgradeBalance>()) _balance.push_back(row);
}

void UpgradeSystem::InitializeComponent(Patterns::ECS::GameEntity* entity) {
    auto* idComponent = entity->Get<Components::BalanceIdComponent>();
    if (!idComponent) return;
    std::int32_t id = -1;
    // Most entities are no items (trees, rocks, creatures): only an item can have an upgrade row, and a
    // name that is none is no fault to warn about.
    if (!Game::Constants::BalanceConverter::TryFindId(idComponent->BalanceId(), id)) return;
    for (const auto& row : _balance) {
        if (!row || row->SourceObjectId != id) continue;
        entity->CreateAndAdd<Components::UpgradeBalanceComponent>()->Config = row;
        return;
    }
}

}  // namespace Game::Core::Development::Systems
