/*
 * This system reads a newly listed transform component once, to place the creature, and from then
 * on overwrites it from the entity. `Run` must therefore warp first and mirror second, since the
 * other order would replace the stored pose before it was used.
 */
#include "Game/Core/ECS/Systems/AIMoveSystem.h"

#include <algorithm>

#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"

namespace Game::Core::Development::Systems {

using Components::TransformComponent;
using Patterns::ECS::AbstractComponent;
using Patterns::ECS::GameEntity;

void AIMoveSystem::Subscribe() {
    componentEvents_.Subscribe(this, &AIMoveSystem::AddComponent, &AIMoveSystem::RemoveComponent);
}

void AIMoveSystem::Unsubscribe() { componentEvents_.Unsubscribe(); }

void AIMoveSystem::AddComponent(AbstractComponent* component) {
    auto* transform = dynamic_cast<TransformComponent*>(component);
    if (!transform) return;
    const Engine::Ref<TransformComponent> ref(transform);
    if (std::find(_transformComponentList.begin(), _transformComponentList.end(), ref) != _transformComponentList.end())
        return;
    _transformComponentList.push_back(ref);
    _notInitializedList.push_back(ref);
}

void AIMoveSystem::RemoveComponent(AbstractComponent* component) {
    auto* transform = dynamic_cast<TransformComponent*>(component);
    if (!transform) return;
    const Engine::Ref<TransformComponent> ref(transform);
    std::erase(_transformComponentList, ref);
    std::erase(_notInitializedList, ref);
}

void AIMoveSystem::Run() {
    for (const auto& ref : _notInitializedList) {
        TransformComponent* transform = ref.Get();
        GameEntity* entity = transform ? transform->Entity() : nullptr;
        if (!entity || !entity->Get<TransformComponent>()) continue;
        if (auto* move = entity->Get<Game::Environment::SmartAI::Modules::SmartAIMove>())
            move->Warp(transform->Position(), transform->Rotation());
    }
    // Skipped entries go too, so an entity without a move module at this point is not warped if it
    // gains one later.
    _notInitializedList.clear();
    // A dead reference compares equal to an empty one, so this single erase drops them all. The
    // loop below depends on it, as it uses each component without a null check.
    std::erase(_transformComponentList, Engine::Ref<TransformComponent>());  // destroyed unannounced
    for (const auto& ref : _transformComponentList) {
        TransformComponent* transform = ref.Get();
        GameEntity* entity = transform->Entity();
        if (!entity) continue;
        const Engine::Transform& pose = entity->GetTransform();
        transform->SetPosition(pose.Position());
        transform->SetRotation(pose.Rotation());
    }
}

}  // namespace Game::Core::Development::Systems
