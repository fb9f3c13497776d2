#pragma once
// A creature's hunger: one float, read and written as it is (no range). Not stored.
#include "Game/Core/ECS/Components/GameComponent.h"
#include "Game/Creatures/SmartAI/IStat.h"

namespace Game::Core::Development::Components {

class HungerComponent : public GameComponent, public Game::Environment::SmartAI::IStat {
public:
    float Hunger() const { return _hunger; }
    void SetHunger(float value) { _hunger = value; }

protected:
    float _hunger = 0.0f;  // scene data

private:
    float Value() const override { return _hunger; }
    void SetValue(float value) override { _hunger = value; }
};

[[maybe_unused]] inline const Engine::TypeRegistration engineTypeRegistration_HungerComponent =
    KeyedComponentType<HungerComponent>("Game.Core.Development.Components.HungerComponent")
        .Implements<Game::Environment::SmartAI::IStat>()
        .Property("Hunger", &HungerComponent::Hunger, &HungerComponent::SetHunger);

}  // namespace Game::Core::Development::Components
