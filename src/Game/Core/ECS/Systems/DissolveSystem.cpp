/*
 * Drives the dissolve effect of entities that carry a dissolve component. An announced component
 * is paired with the effector on its object and listed; each frame moves its progress towards 1
 * and passes it to the effector. Finished components are taken off their entity, and that absence
 * is what DestroySystem waits for before it destroys a marked object. A removal announcement
 * resets the effector and drops the entry.
 */
#include "Game/Core/ECS/Systems/DissolveSystem.h"

#include <algorithm>

#include "Architecture/EventManager/EventManager.h"
#include "Game/Environment/Effector/DissolveEffector.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/math/Mathf.h"

namespace Game::Core::Development::Systems {

using Components::DissolveComponent;
using Game::Environment::Effector::DissolveEffector;
using Patterns::ECS::AbstractComponent;
using Patterns::ECS::GameEntity;

void DissolveSystem::Subscribe() {
    componentEvents_.Subscribe(this, &DissolveSystem::AddComponent, &DissolveSystem::RemoveComponent);
    if (auto* bus = RootEventManager()) bus->SubscribeTo(this, &DissolveSystem::ResetEntity);
}

void DissolveSystem::Unsubscribe() {
    componentEvents_.Unsubscribe();
    if (auto* bus = RootEventManager()) bus->UnSubscribeTo(this, &DissolveSystem::ResetEntity);
}

void DissolveSystem::AddComponent(AbstractComponent* component) {
    auto* dissolve = dynamic_cast<DissolveComponent*>(component);
    if (!dissolve) return;
    auto* effector = dissolve->Owner()->GetComponent<DissolveEffector>();
    dissolve->Effector = effector;
    if (!effector) {
        // Without an effector there is nothing to show, so the component leaves at once; otherwise
        // DestroySystem would wait for it forever.
        if (GameEntity* entity = dissolve->Entity()) entity->RemoveModule(dissolve);
        return;
    }
    // A repeated announcement must not initialize the effector again or list the component twice,
    // which would double its speed.
    if (std::find(_dissolvingList.begin(), _dissolvingList.end(), dissolve) != _dissolvingList.end()) return;
    effector->Initialize();
    _dissolvingList.emplace_back(dissolve);
}

void DissolveSystem::RemoveComponent(AbstractComponent* component) {
    auto* dissolve = dynamic_cast<DissolveComponent*>(component);
    if (!dissolve) return;
    if (auto* effector = dissolve->Effector.Get()) effector->SetDissolve(0.0f);
    std::erase(_dissolvingList, Engine::Ref<DissolveComponent>(dissolve));
}

void DissolveSystem::Run() {
    // Clamped so that a frame longer than one second lands exactly on 1 instead of overshooting.
    const float dt = Engine::Mathf::Clamp01(Engine::Time::Delta());
    for (std::size_t i = 0; i < _dissolvingList.size(); ++i) {
        DissolveComponent* dissolve = _dissolvingList[i].Get();
        if (!dissolve) continue;
        // Each step covers a share of what remains: from 0 with dt 0.1 the progress goes 0.1,
        // 0.19, 0.271. It only creeps towards 1, hence the DoneProgress threshold.
        dissolve->Progress += (1.0f - dissolve->Progress) * dt;
        if (auto* effector = dissolve->Effector.Get()) effector->SetDissolve(dissolve->Progress);
        // Completed entries are collected first, because removing a component erases it from the
        // list this loop is indexing.
        if (dissolve->Progress > DoneProgress) _completedList.push_back(_dissolvingList[i]);
    }
    for (const auto& ref : _completedList) {
        DissolveComponent* dissolve = ref.Get();
        if (!dissolve) continue;
        if (auto* effector = dissolve->Effector.Get()) effector->SetDissolve(1.0f);
        // Without an entity there is no module to remove, so the cleanup is called directly.
        if (GameEntity* entity = dissolve->Entity())
            entity->RemoveModule(dissolve);
        else
            RemoveComponent(dissolve);
    }
    _completedList.clear();
    std::erase(_dissolvingList, Engine::Ref<DissolveComponent>());  // destroyed without an announcement
}

void DissolveSystem::ResetEntity(DestroySystem::ResetEntity& e) {
    GameEntity* entity = e.GameEntity();
    if (entity && entity->Get<DissolveComponent>()) entity->Destroy<DissolveComponent>();
}

}  // namespace Game::Core::Development::Systems
