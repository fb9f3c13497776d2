/*
 * Holds the follow syncer off from creation until start, after the singleton base has done its own
 * creation step, and answers the object's position as centre.
 */
#include "Game/Core/Interaction/InteractionTriggerModule.h"

#include "engine/core/Transform.h"

namespace Game::Interaction {

Engine::Vector3 InteractionTriggerModule::Center() const { return GetTransform().Position(); }

void InteractionTriggerModule::OnCreate() {
    SingletonMono::OnCreate();
    if (auto* syncer = _syncerBehaviour.Get()) syncer->SetEnabled(false);
}

void InteractionTriggerModule::OnStart() {
    if (auto* syncer = _syncerBehaviour.Get()) syncer->SetEnabled(true);
}

}  // namespace Game::Interaction
