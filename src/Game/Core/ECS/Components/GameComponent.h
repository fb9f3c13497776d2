#pragma once
// Base of the data components keyed by their entity's game id (`GameIdComponent::HandlerId`), the
// primary key of every stored component row.
//
// `GameId()`: 0 without an entity; otherwise the entity's `GameIdComponent` id; an entity without one
// logs the error "GameId Component Missing: " + the object's name (object attached) and gives 0.
// `SetGameId()` does nothing: the id belongs to the `GameIdComponent`. Stored classes register the
// pair again as their own "GameId" property (their tables map only what the class declares).
#include <cstdint>

#include <string>
#include <utility>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Components {

class GameComponent : public Patterns::ECS::AbstractComponent {
public:
    virtual std::int32_t GameId() const;
    virtual void SetGameId(std::int32_t value);

protected:
    GameComponent() = default;
    GameComponent(const GameComponent&) = default;

    // The stored owner when it is an entity (no lookup).
    Patterns::ECS::GameEntity* OwnerEntity() const;
};

ENGINE_TYPE(GameComponent, "Game.Core.Development.Components.GameComponent").Base<Patterns::ECS::AbstractComponent>();

// The registration of a component class keyed by the game id: only what the class itself declares is
// mapped, and its first property is "GameId", the primary key. Chain the class's own properties:
//   inline const Engine::TypeRegistration reg = KeyedComponentType<HungerComponent>("...").Property(...);
template <class T, class Base = GameComponent>
Engine::TypeBuilder<T> KeyedComponentType(std::string fullName) {
    Engine::TypeBuilder<T> builder = Engine::TypeRegistry::Define<T>(std::move(fullName));
    builder.template Base<Base>()
        .Attribute(Packages::SQLiteDatabase::DeclaredOnlyAttribute{})
        .Property("GameId", &T::GameId, &T::SetGameId)
        .With(Packages::SQLiteDatabase::PrimaryKeyAttribute{});
    return builder;
}

}  // namespace Game::Core::Development::Components
