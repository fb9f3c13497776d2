#include "InteractionSceneContent.h"

#include "CommonCode/Portable/Cameras/FollowTarget.h"
#include "Game/Core/Interaction/InteractionController.h"
#include "Game/Core/Interaction/InteractionTriggerModule.h"

namespace Content::Scenes {

void InteractionSceneContent::BuildGameScene(const GameSceneContext& /*scene*/) {
    Engine::SceneObject::Create("Interaction")->AddComponent<Game::Interaction::InteractionController>();

    // The point sits on its target (no lag) and keeps its own rotation.
    Engine::SceneObject* point = Engine::SceneObject::Create("InteractionTrigger");
    auto* follower = point->AddComponent<Patterns::Portable::Cameras::FollowTarget>();
    follower->PositionSyncSpeed = Engine::Vector3(1.0f, 1.0f, 1.0f);
    follower->RotationSyncSpeed = Engine::Vector3();
    point->AddComponent<Game::Interaction::InteractionTriggerModule>()->_syncerBehaviour = follower;
}

}  // namespace Content::Scenes
