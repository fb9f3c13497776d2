#pragma once
// A humanoid body as the game builds it, for the player's object, its template and the tests.
//
// On `body`: the capsule (height 2, radius 0.5, centre 1 above the object), the HumanoidController
// and the body aim-IK (the spine aiming the neck at the IK follow point). "Model" below it: the
// animator with every parameter the character code writes, a spine with two arms (their limb IKs are
// the default hands), the HandsIKManager with an aim pair for each attack type, and its aim target.
// The look rig is a separate object "<body>LookRig" (the pivot must not turn with the body, which
// turns toward it; `lookRigInBody` builds it below the body instead, for a template, and the
// controller takes it out on its first frame): it follows the body's eye point; "Pivot" is the rotated target root
// (clamped in pitch against the body), "Pivot/IKPoint" 10 units ahead; "LookFollow" follows the pivot and "IKFollow"
// the IK point, both synced by the controller. The two camera rigs hang on the look rig: "FirstPersonView" (its
// follower and look-at syncer, a camera tagged "MainCamera") and "ThirdPersonView" (follower, camera at the offset with
// a look-at syncer); first person is active.
#include <memory>

#include "CommonCode/Portable/Cameras/FollowTarget.h"
#include "CommonCode/Portable/Cameras/LookAt.h"
#include "CommonCode/Portable/Cameras/RotationFrustrumClamper.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/CombatSystem/DamageReceiverList.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"

namespace Content::Scenes {

// What Build made; read right after building (the objects belong to the scene).
struct HumanoidRig {
    Game::Character::Humanoid::HumanoidController* controller = nullptr;
    Engine::CharacterController* capsule = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::SceneObject* model = nullptr;
    Engine::SceneObject* lookRig = nullptr;
    Engine::Transform* pivot = nullptr;
    RotationFrustrumClamper* clamper = nullptr;
    Patterns::Portable::Cameras::FollowTarget* lookFollow = nullptr;
    Patterns::Portable::Cameras::FollowTarget* ikFollow = nullptr;
    Engine::Camera* firstPersonCamera = nullptr;
    Engine::Camera* thirdPersonCamera = nullptr;
    Engine::AimIK* bodyAim = nullptr;
    Game::Character::IK::HandsIKManager* handsIk = nullptr;
};

class HumanoidRigBuilder {
public:
    // `receivers`: the registry automatic aiming walks (may be null: no automatic aiming).
    static HumanoidRig Build(Engine::SceneObject& body,
                             std::shared_ptr<SciptableObjects::SerializableList::DamageReceiverList> receivers,
                             bool lookRigInBody = false);
};

}  // namespace Content::Scenes
