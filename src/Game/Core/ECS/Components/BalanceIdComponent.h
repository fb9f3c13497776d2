#pragma once
// The name under which an entity's design records are found, and the design-data version they were
// taken from (stamped by the balance system).
#include <cstdint>
#include <string>

#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "Game/Core/ECS/Components/IBalanceIdentifier.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Components {

class BalanceIdComponent : public Patterns::ECS::AbstractComponent, public IBalanceIdentifier {
public:
    std::int32_t BalanceVersion() const { return _balanceVersion; }
    void SetBalanceVersion(std::int32_t value) { _balanceVersion = value; }
    const std::string& BalanceId() const override { return _balanceId; }
    void SetBalanceId(std::string value) override { _balanceId = std::move(value); }

    // Authoring action ("SetBalanceName"): the balance id becomes the object's name.
    void SetBalanceName();

    std::int32_t _balanceVersion = 0;  // scene data

protected:
    std::string _balanceId;  // scene data
};

ENGINE_TYPE(BalanceIdComponent, "Game.Core.Development.Components.BalanceIdComponent")
    .Base<Patterns::ECS::AbstractComponent>()
    .Implements<IBalanceIdentifier>()
    .Field("_balanceVersion", &BalanceIdComponent::_balanceVersion)
    .Property("BalanceVersion", &BalanceIdComponent::BalanceVersion, &BalanceIdComponent::SetBalanceVersion)
    .Property(
        "BalanceId", [](const BalanceIdComponent& c) { return c.BalanceId(); }, &BalanceIdComponent::SetBalanceId);

}  // namespace Game::Core::Development::Components
