#pragma once
// Fades out the entities marked for removal through their dissolve effector.
//
// - An announced `DissolveComponent` takes the `DissolveEffector` of its own scene object. With none
//   it is unlisted at once (it stays on the object), so the removal needs no animation. Otherwise
//   the effector is initialized and the component joins the dissolving list (once, however often it
//   is announced).
// - `Run()`: each dissolving component, by position: progress += (1 - progress) x clamp(frame delta,
//   0, 1), written to the effector; above 0.9 it is done: the effector gets 1 and the component is
//   unlisted from its entity, which sets the effector back to 0 and takes it off the list. At 60
//   frames per second that is the 138th frame.
// - A removed or destroyed `DissolveComponent` sets its effector to 0 and leaves the list.
// - `DestroySystem::ResetEntity`: a still-listed `DissolveComponent` is destroyed.
#include <vector>

#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "Game/Core/ECS/Components/DissolveComponent.h"
#include "Game/Core/ECS/Systems/DestroySystem.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

class DissolveSystem : public Patterns::ECS::AbstractSystem {
public:
    static constexpr float DoneProgress = 0.9f;

    void Subscribe() override;
    void Unsubscribe() override;
    void Run() override;

    void AddComponent(Patterns::ECS::AbstractComponent* component);
    void RemoveComponent(Patterns::ECS::AbstractComponent* component);
    void ResetEntity(DestroySystem::ResetEntity& e);

    std::size_t DissolvingCount() const { return _dissolvingList.size(); }

private:
    std::vector<Engine::Ref<Components::DissolveComponent>> _dissolvingList;
    std::vector<Engine::Ref<Components::DissolveComponent>> _completedList;
    EntityComponentEvents componentEvents_;
};

ENGINE_TYPE(DissolveSystem, "Game.Core.Development.Systems.DissolveSystem").Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game::Core::Development::Systems
