#pragma once
// An option of an entity whose use is an action bound from outside (a workbench, a loot container and
// an assembly site bind theirs when their entity is set up).
//
//   option->SetAction(entity, [](Patterns::ECS::GameEntity* e) { OpenWorkbench(e); });
//
// SetAction(entity, action): the entity becomes the option's owner (Entity()) and the action its use; a
// new binding replaces the old. Use(): the action with Entity() (null once that entity is gone); nothing
// while no action is bound. InteractTime 0.3 s; MenuName "Use".
#include <functional>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/Interaction/InteractionObject.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction {

class InteractionComponent : public InteractionObject<Patterns::ECS::GameEntity> {
public:
    using Action = std::function<void(Patterns::ECS::GameEntity*)>;

    float InteractTime() override { return 0.3f; }
    void SetAction(Patterns::ECS::GameEntity* entity, Action action);
    void Use() override;

protected:
    Action _callback;
};

}  // namespace Game::Interaction
