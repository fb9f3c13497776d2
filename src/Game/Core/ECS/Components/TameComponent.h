#pragma once
// The mark of a tamed creature (table "TameComponent": GameId, GroupId). The tame panel and the two
// stat wrappers are run-time links, never stored; a restore clears them.
#include <cstdint>
#include <memory>

#include "Game/Core/ECS/Components/GameComponent.h"
#include "Game/Creatures/SmartAI/StatDecorator.h"
#include "Game/Creatures/SmartAI/UI/SmartAITameUIController.h"
#include "engine/core/Ref.h"

namespace Game::Core::Development::Components {

class TameComponent : public GameComponent {
public:
    using TameUIControllerRef = Engine::Ref<Scripts::Game::UI::SmartAITameUIController>;
    using Stat = std::shared_ptr<Game::Environment::SmartAI::StatDecorator>;

    // The creature group of a tamed creature (stays 0: nothing sets it yet).
    std::int32_t GroupId() const { return _groupId; }
    void SetGroupId(std::int32_t value) { _groupId = value; }
    const TameUIControllerRef& TameUIController() const { return _tameUIController; }
    void SetTameUIController(TameUIControllerRef value) { _tameUIController = std::move(value); }
    const Stat& Health() const { return _health; }
    void SetHealth(Stat value) { _health = std::move(value); }
    const Stat& Hunger() const { return _hunger; }
    void SetHunger(Stat value) { _hunger = std::move(value); }

private:
    std::int32_t _groupId = 0;
    TameUIControllerRef _tameUIController;
    Stat _health;
    Stat _hunger;
};

[[maybe_unused]] inline const Engine::TypeRegistration engineTypeRegistration_TameComponent =
    KeyedComponentType<TameComponent>("Game.Core.Development.Components.TameComponent")
        .Property("GroupId", &TameComponent::GroupId, &TameComponent::SetGroupId)
        .Property(
            "TameUIController", [](const TameComponent& c) { return c.TameUIController(); },
            &TameComponent::SetTameUIController)
        .With(Packages::SQLiteDatabase::IgnoreAttribute{})
        .Property(
            "Health", [](const TameComponent& c) { return c.Health(); }, &TameComponent::SetHealth)
        .With(Packages::SQLiteDatabase::IgnoreAttribute{})
        .Property(
            "Hunger", [](const TameComponent& c) { return c.Hunger(); }, &TameComponent::SetHunger)
        .With(Packages::SQLiteDatabase::IgnoreAttribute{});

}  // namespace Game::Core::Development::Components
