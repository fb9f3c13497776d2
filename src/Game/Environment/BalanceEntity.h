#pragma once
// An entity whose balance id (the key of its design record) is read and set through
// `IBalanceIdentifier`: the explicit id, else the object's name cut at the first blank or "(".
#include <string>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/ECS/Components/IBalanceIdentifier.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment {

class BalanceEntity : public Patterns::ECS::GameEntity, public Game::Core::Development::Components::IBalanceIdentifier {
public:
    const std::string& BalanceId() const override { return const_cast<BalanceEntity*>(this)->GameEntity::BalanceId(); }
    void SetBalanceId(std::string value) override { GameEntity::SetBalanceId(std::move(value)); }
};

ENGINE_TYPE(BalanceEntity, "Game.Environment.BalanceEntity")
    .Base<Patterns::ECS::GameEntity>()
    .Implements<Game::Core::Development::Components::IBalanceIdentifier>();

}  // namespace Game::Environment
