#pragma once
// The battle system: turns hits into lost health and deaths. So far only its two data components
// exist: the stored death marker and the queued hit. (The system itself, its bus messages and the
// damage steps are still to come.)
#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/DataBase/Classes/AttackData.h"
#include "Game/Core/ECS/Components/GameComponent.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace Game::Core::Development::Systems {

class BattleSystem : public Patterns::ECS::AbstractSystem {
public:
    // The mark that an entity has died (table "DeadComponent": GameId).
    class DeadComponent : public Components::GameComponent {};

    // A hit queued on its target entity, filled in before `AddModule`; delivered, then destroyed.
    class DamageComponent : public Patterns::ECS::AbstractComponent {
    public:
        const Game::DataBase::Classes::AttackData& Data() const { return data; }
        void SetData(const Game::DataBase::Classes::AttackData& value) { data = value; }

        Game::DataBase::Classes::AttackData data;
        Engine::Ref<Patterns::ECS::GameEntity> sender;
        Engine::Ref<Engine::Collider> hitCollider;
    };
};

[[maybe_unused]] inline const Engine::TypeRegistration engineTypeRegistration_BattleSystem_DeadComponent =
    Components::KeyedComponentType<BattleSystem::DeadComponent>(
        "Game.Core.Development.Systems.BattleSystem+DeadComponent");

ENGINE_TYPE_AS(BattleSystem_DamageComponent, BattleSystem::DamageComponent,
               "Game.Core.Development.Systems.BattleSystem+DamageComponent")
    .Base<Patterns::ECS::AbstractComponent>()
    .Attribute(Packages::SQLiteDatabase::DeclaredOnlyAttribute{});

ENGINE_TYPE(BattleSystem, "Game.Core.Development.Systems.BattleSystem").Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game::Core::Development::Systems
