#pragma once
// The upgrade row of an upgradeable construction, set by the upgrade system right after it announced
// the component. Both readings need their source: without `Config`, `SourceObjectId()` logs an error
// and gives 0; without a `BalanceIdComponent` on the entity, `SourceName()` logs one and gives "".
#include <cstdint>
#include <memory>
#include <string>

#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "Game/Core/DataBase/Classes/UpgradeBalance.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Components {

class UpgradeBalanceComponent : public Patterns::ECS::AbstractComponent {
public:
    std::int32_t SourceObjectId() const;
    // The entity's balance id.
    std::string SourceName();

    std::shared_ptr<Game::DataBase::Classes::UpgradeBalance> Config;
};

ENGINE_TYPE(UpgradeBalanceComponent, "Game.Core.Development.Components.UpgradeBalanceComponent")
    .Base<Patterns::ECS::AbstractComponent>();

}  // namespace Game::Core::Development::Components
