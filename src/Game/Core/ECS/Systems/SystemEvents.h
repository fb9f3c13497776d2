#pragma once
// What the entity systems share to follow events: the root's bus, and the three component events of
// the entities bound to one system's life (added to `onAdded`; removed and destroyed to `onRemoved`).
#include "Architecture/Core/AbstractArchitectureManager.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "engine/events/Event.h"

namespace Game::Core::Development::Systems {

// The architecture root's bus; none without a root.
inline Architecture::EventManager::EventManager* RootEventManager() {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    return root ? root->EventManager() : nullptr;
}

class EntityComponentEvents {
public:
    using AbstractComponent = Patterns::ECS::AbstractComponent;
    using GameEntity = Patterns::ECS::GameEntity;

    template <class S>
    void Subscribe(S* system, void (S::*onAdded)(AbstractComponent*), void (S::*onRemoved)(AbstractComponent*)) {
        added_ = GameEntity::OnComponentAdded().Add(system, onAdded);
        removed_ = GameEntity::OnComponentRemoved().Add(system, onRemoved);
        destroyed_ = GameEntity::OnComponentDestroy().Add(system, onRemoved);
    }
    void Unsubscribe() {
        GameEntity::OnComponentAdded().Remove(added_);
        GameEntity::OnComponentRemoved().Remove(removed_);
        GameEntity::OnComponentDestroy().Remove(destroyed_);
    }

private:
    Engine::EventToken added_, removed_, destroyed_;
};

}  // namespace Game::Core::Development::Systems
