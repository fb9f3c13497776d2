#pragma once
// Attaches the construction-upgrade row to upgradable constructions for the build menus: an entity
// whose balance id is an item name with an `UpgradeBalance` row of that `SourceObjectId` gets an
// `UpgradeBalanceComponent` (announced, then `Config` set). The rows are read at initialization.
#include <memory>
#include <vector>

#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "CommonCode/Patterns/ECS/ComponentCollection.h"
#include "Game/Core/DataBase/Classes/UpgradeBalance.h"
#include "Game/Core/ECS/Components/UpgradeBalanceComponent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

class UpgradeSystem : public Patterns::ECS::AbstractSystem {
public:
    void Initialize() override;
    void OnEntityCreate(Patterns::ECS::GameEntity* entity) override { InitializeComponent(entity); }
    void Run() override {}

    const Patterns::ECS::ComponentCollection<Components::UpgradeBalanceComponent>* Components() const {
        return _components.get();
    }

private:
    void InitializeComponent(Patterns::ECS::GameEntity* entity);

    std::vector<std::shared_ptr<Game::DataBase::Classes::UpgradeBalance>> _balance;
    std::unique_ptr<Patterns::ECS::ComponentCollection<Components::UpgradeBalanceComponent>> _components;
};

ENGINE_TYPE(UpgradeSystem, "Game.Core.Development.Systems.UpgradeSystem").Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game::Core::Development::Systems
