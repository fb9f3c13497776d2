#pragma once
// The interaction point: a scene singleton on the object that follows the player through its syncer.
// Options within Radius() of Center() can become the player's target. The syncer is switched off at
// creation and on at the first frame; whoever spawns the player sets the syncer's target.
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "CommonCode/Portable/Cameras/FollowTarget.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Game::Interaction {

class InteractionTriggerModule : public Patterns::Portable::Singletons::SingletonMono<InteractionTriggerModule> {
public:
    float _interactionRadius = 2.0f;
    Engine::Ref<Patterns::Portable::Cameras::FollowTarget> _syncerBehaviour;

    float Radius() const { return _interactionRadius; }
    Engine::Vector3 Center() const;

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Game::Interaction
