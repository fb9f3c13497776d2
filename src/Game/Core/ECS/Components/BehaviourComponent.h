#pragma once
// A creature's behaviour machine, and its scene object (looked up once, and again when the cached one
// is gone).
#include <memory>

#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Components {

class BehaviourComponent : public Patterns::ECS::AbstractComponent {
public:
    using BehaviourRoot = std::shared_ptr<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviour>;

    const BehaviourRoot& Behaviour() const { return _behaviour; }
    void SetBehaviour(BehaviourRoot value) { _behaviour = std::move(value); }

    Engine::SceneObject* gameObject();

protected:
    BehaviourRoot _behaviour;  // scene data

private:
    Engine::Ref<Engine::SceneObject> _gameObject;
};

ENGINE_TYPE(BehaviourComponent, "Game.Core.Development.Components.BehaviourComponent")
    .Base<Patterns::ECS::AbstractComponent>();

}  // namespace Game::Core::Development::Components
