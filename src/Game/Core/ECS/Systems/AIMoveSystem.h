#pragma once
// Keeps the stored poses of entities current, and moves a creature to its stored pose once it arrives.
// Runs after the persistence system in the runner: a restored transform component carries its stored
// values when it is announced, so the first run after it sees them.
//
// - A `TransformComponent` announced on an entity joins the transform list and the new list (once);
//   one removed or destroyed leaves both.
// - `Run()`: every entity of the new list that has a move module is warped to the stored position and
//   takes the stored rotation (`SmartAIMove::Warp`); the new list is emptied; then every listed
//   component takes its entity's current world position and rotation (rounded by the component).
//   Entities without a move module are only mirrored, never moved.
#include <vector>

#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "Game/Core/ECS/Components/TransformComponent.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

class AIMoveSystem : public Patterns::ECS::AbstractSystem {
public:
    void Subscribe() override;
    void Unsubscribe() override;
    void Run() override;

    void AddComponent(Patterns::ECS::AbstractComponent* component);
    void RemoveComponent(Patterns::ECS::AbstractComponent* component);

    const std::vector<Engine::Ref<Components::TransformComponent>>& TransformComponents() const {
        return _transformComponentList;
    }
    const std::vector<Engine::Ref<Components::TransformComponent>>& NotInitialized() const {
        return _notInitializedList;
    }

private:
    std::vector<Engine::Ref<Components::TransformComponent>> _transformComponentList;
    std::vector<Engine::Ref<Components::TransformComponent>> _notInitializedList;
    EntityComponentEvents componentEvents_;
};

ENGINE_TYPE(AIMoveSystem, "Game.Core.Development.Systems.AIMoveSystem").Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game::Core::Development::Systems
