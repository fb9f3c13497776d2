#pragma once
// The entity form of levels: it holds its subscriptions' base steps and does nothing else (the
// player's levels live in PlayerLevelManager).
#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "Game/Character/Player/LevelComponent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Player {

class LevelingSystem : public Patterns::ECS::AbstractSystem {
public:
    class LevelChanged {};

    void OnCreate() override { AbstractSystem::OnCreate(); }
    void Subscribe() override { AbstractSystem::Subscribe(); }
    void Unsubscribe() override { AbstractSystem::Unsubscribe(); }
    void Migrate(LevelComponent* /*component*/) {}
};

ENGINE_TYPE(LevelingSystem, "Game.Player.LevelingSystem").Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game::Player
