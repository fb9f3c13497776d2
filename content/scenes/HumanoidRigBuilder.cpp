/*
 * Assembles a humanoid in order of dependency: capsule, model with its IK, look rig, controller,
 * then cameras. Each step fills pointers in one HumanoidRig that later steps dereference: the look
 * rig gives a target to the body aim made with the model, and the cameras are written into the
 * controller. The view direction runs from the pivot through LookFollow and IKFollow to the
 * cameras and the spine.
 */
#include "HumanoidRigBuilder.h"

#include <string>
#include <vector>

#include "engine/animation/LimbIK.h"
#include "engine/scenes/Templates.h"
#include "engine/types/TypeRegistry.h"

namespace Content::Scenes {

namespace {

using Game::Character::PlayerAttack::AttackType;
using Patterns::Portable::Cameras::FollowTarget;
using Patterns::Portable::Cameras::LookAt;
using Patterns::Portable::Cameras::UpdateMode;

// A chain of bones below `parent`, each `step` from the one before; the bones, first to last.
std::vector<Engine::Transform*> Bones(Engine::SceneObject& parent, const std::vector<std::string>& names,
                                      const Engine::Vector3& first, const Engine::Vector3& step) {
    // Each bone becomes the parent of the next, so `first` places just the first one and `step` is
    // relative to the bone before. The spine, with first (0, 1, 0) and step (0, 0.2, 0), has its
    // bones at heights 1.0, 1.2 and 1.4 in the model. An empty name list gives an empty vector,
    // while the callers here index the result directly.
    std::vector<Engine::Transform*> bones;
    Engine::SceneObject* at = &parent;
    for (const std::string& name : names) {
        at = Engine::CreateChild(*at, name);
        at->GetTransform().SetLocalPosition(bones.empty() ? first : step);
        bones.push_back(&at->GetTransform());
    }
    return bones;
}

// `at` is local to `parent`, so the point moves and turns with it.
Engine::Transform* Point(Engine::SceneObject& parent, const std::string& name, const Engine::Vector3& at) {
    Engine::Transform* t = &Engine::CreateChild(parent, name)->GetTransform();
    t->SetLocalPosition(at);
    return t;
}

// An arm on the chest with its hand's limb IK on the shoulder, aimed at the hand's rest target.
Engine::LimbIK* Arm(Engine::SceneObject& model, Engine::Transform& chest, const std::string& side, float x) {
    // The hand ends two steps of 0.28 below the shoulder, 0.56 in all. With x = 0.2 the rest
    // target is at x 0.16, height 1.0 and 0.25 forward. It hangs on the model, not on the chest,
    // so a bending spine does not carry it along.
    auto arm = Bones(*chest.Owner(), {side + "Shoulder", side + "Elbow", side + "Hand"}, Engine::Vector3(x, 0.2f, 0),
                     Engine::Vector3(0, -0.28f, 0));
    auto* ik = arm[0]->Owner()->AddComponent<Engine::LimbIK>();
    ik->GetSolver().SetBones(arm[0], arm[1], arm[2]);
    ik->GetSolver().SetTarget(Point(model, side + "HandTarget", Engine::Vector3(x * 0.8f, 1.0f, 0.25f)));
    return ik;
}

// A follower the controller syncs by hand, following `target` fully in position (and rotation).
FollowTarget* HandFollower(Engine::SceneObject& object, Engine::Transform& target, bool rotation) {
    auto* follow = object.AddComponent<FollowTarget>();
    follow->SetTargetTransform(&target);
    follow->UpdateMode = UpdateMode::ExternalUpdate;
    follow->SyncOnStart = false;
    follow->PositionSyncSpeed = Engine::Vector3(1, 1, 1);
    // A rotation speed of zero leaves the follower its own rotation, so that a look-at on the same
    // object can turn it.
    follow->RotationSyncSpeed = rotation ? Engine::Vector3(1, 1, 1) : Engine::Vector3();
    return follow;
}

// Counterpart of HandFollower for orientation, synced by hand in the same way. Both sit on the
// first-person view, whose follower is built without rotation so that the two do not compete.
LookAt* HandLook(Engine::SceneObject& object, Engine::Transform& target) {
    auto* look = object.AddComponent<LookAt>();
    look->SetTargetTransform(&target);
    look->UpdateMode = UpdateMode::ExternalUpdate;
    look->SyncOnStart = false;
    return look;
}

// The camera is a child of the view, so the view's follower moves it while its local position
// stays free for an offset. Both views get a camera with the main-camera tag; BuildCameras
// switches the third-person one off, which leaves one of the two active.
Engine::Camera* ViewCamera(Engine::SceneObject& view) {
    Engine::SceneObject* object = Engine::CreateChild(view, "Camera");
    object->SetTag(Engine::Camera::MainCameraTag);
    return object->AddComponent<Engine::Camera>();
}

void BuildModel(HumanoidRig& rig, Engine::SceneObject& body) {
    rig.model = Engine::CreateChild(body, "Model");
    Engine::SceneObject& model = *rig.model;
    rig.animator = model.AddComponent<Engine::Animator>();
    // These names are the link to the character code that writes them, so a parameter renamed
    // there has to be renamed here as well.
    for (const char* name : {"MoveForward", "MoveRight", "Speed", "LuftMultiply", "LookAngleX", "HandsWeight",
                             "LimbWeight", "BlockWeight", "AttackState"})
        rig.animator->AddFloat(name);
    for (const char* name : {"UpdateLuft", "IsGrounded", "Swim", "IsDead"}) rig.animator->AddBool(name);
    for (const char* name : {"AttackType", "EquipedHand"}) rig.animator->AddInt(name);

    // A spine that the weapons aim with, the arms on its chest.
    auto spine = Bones(model, {"Spine", "Chest", "Neck"}, Engine::Vector3(0, 1.0f, 0), Engine::Vector3(0, 0.2f, 0));
    auto* ik = model.AddComponent<Game::Character::IK::HandsIKManager>();
    rig.handsIk = ik;
    ik->_animator = rig.animator;
    ik->_leftHand = Arm(model, *spine[1], "Left", -0.2f);
    ik->_rightHand = Arm(model, *spine[1], "Right", 0.2f);
    for (AttackType type : {AttackType::Melee, AttackType::Bow, AttackType::Fishing, AttackType::Spear,
                            AttackType::Torch, AttackType::Bucket, AttackType::BuildMenuOpener, AttackType::Crossbow,
                            AttackType::ShootOneHand, AttackType::Pickaxe}) {
        // The object's name comes from the enum, for example "MeleeAim" for Melee, so renaming an
        // enum value renames the object.
        auto* aim =
            Engine::CreateChild(model, Engine::TypeRegistry::EnumName(type) + "Aim")->AddComponent<Engine::AimIK>();
        ik->aimIk.push_back({type, aim, nullptr, nullptr});
    }
    ik->ShoulderTransform = spine[0];
    // Taken from the vector (3 here: Spine, Chest, Neck), so the count follows a change to the
    // bone list.
    ik->transfromsCount = static_cast<int>(spine.size());
    // The path is relative to the chest and repeats the names Arm builds from its side, so the
    // right arm must exist by now and a renamed bone must be changed in both places.
    ik->_RightHandTransformran = spine[1]->Find("RightShoulder/RightElbow/RightHand");
    ik->_AimIkTarget = Point(model, "AimTarget", Engine::Vector3(0, 1.4f, 10));
    ik->SetBones();
    ik->SetAim();
    ik->SetAimTarget();

    // Separate from the aims per attack type above. It gets no target yet, because IKFollow is
    // only made in BuildLookRig.
    rig.bodyAim = body.AddComponent<Engine::AimIK>();
    rig.bodyAim->GetSolver().SetBones({spine[0], spine[1]});
    rig.bodyAim->GetSolver().SetAimTransform(spine[2]);
}

void BuildLookRig(HumanoidRig& rig, Engine::SceneObject& body, bool inBody) {
    Engine::Transform* eye = Point(body, "Eye", Engine::Vector3(0, 1.6f, 0));
    const std::string name = body.Name() + "LookRig";
    rig.lookRig = inBody ? Engine::CreateChild(body, name) : Engine::SceneObject::Create(name);
    // The rig starts at the eye's world position, since as a separate root object it inherits
    // nothing from the body before its follower runs.
    rig.lookRig->GetTransform().SetPosition(eye->Position());
    auto* origin = rig.lookRig->AddComponent<FollowTarget>();
    origin->SetTargetTransform(eye);
    origin->PositionSyncSpeed = Engine::Vector3(1, 1, 1);
    // Zero here keeps the follower from copying the body's turn. Unlike the followers from
    // HandFollower, this one keeps its default update mode.
    origin->RotationSyncSpeed = Engine::Vector3();

    Engine::SceneObject* pivot = Engine::CreateChild(*rig.lookRig, "Pivot");
    rig.pivot = &pivot->GetTransform();
    Engine::Transform* ikPoint = Point(*pivot, "IKPoint", Engine::Vector3(0, 0, 10));
    rig.clamper = pivot->AddComponent<RotationFrustrumClamper>();
    rig.clamper->UpdateMode = UpdateMode::ExternalUpdate;
    rig.clamper->SyncOnStart = false;
    rig.clamper->Root = &body.GetTransform();
    rig.clamper->ClampX = true;
    // Limits are given for x alone, from -80 to 80, so the look stops short of straight up or
    // down.
    rig.clamper->min = Engine::Vector3(-80, 0, 0);
    rig.clamper->max = Engine::Vector3(80, 0, 0);

    rig.lookFollow = HandFollower(*Engine::CreateChild(*rig.lookRig, "LookFollow"), *rig.pivot, true);
    rig.ikFollow = HandFollower(*Engine::CreateChild(*rig.lookRig, "IKFollow"), *ikPoint, false);
    // The spine aims at the follower and not at the IK point itself, so its target moves only when
    // IKFollow is synced.
    rig.bodyAim->GetSolver().SetTarget(&rig.ikFollow->GetTransform());
}

void BuildCameras(HumanoidRig& rig) {
    auto& controller = *rig.controller;
    Engine::Transform& lookPoint = rig.lookFollow->GetTransform();
    Engine::Transform& ikPoint = rig.ikFollow->GetTransform();

    Engine::SceneObject* first = Engine::CreateChild(*rig.lookRig, "FirstPersonView");
    auto& fp = controller._firstPersonCamera;
    // First person copies position alone and gets its rotation by looking at the IK point. Third
    // person copies the rotation too, so its offset camera swings around the look point as the
    // pivot turns.
    fp._follow = HandFollower(*first, lookPoint, false);
    fp._look = HandLook(*first, ikPoint);
    rig.firstPersonCamera = ViewCamera(*first);
    fp._camera = rig.firstPersonCamera;

    Engine::SceneObject* third = Engine::CreateChild(*rig.lookRig, "ThirdPersonView");
    auto& tp = controller._thirdPersonCamera;
    tp._follow = HandFollower(*third, lookPoint, true);
    rig.thirdPersonCamera = ViewCamera(*third);
    rig.thirdPersonCamera->GetTransform().SetLocalPosition(tp.offset);
    // This look-at sits on the camera, not on the view, and turns the offset camera back toward
    // the look point.
    tp._look = HandLook(*rig.thirdPersonCamera->Owner(), lookPoint);
    tp._camera = rig.thirdPersonCamera;
    // Only the camera's object goes inactive; the view with its follower stays active.
    rig.thirdPersonCamera->Owner()->SetActive(false);
    controller.SetThirdPerson(false);
}

}  // namespace

HumanoidRig HumanoidRigBuilder::Build(Engine::SceneObject& body,
                                      std::shared_ptr<SciptableObjects::SerializableList::DamageReceiverList> receivers,
                                      bool lookRigInBody) {
    HumanoidRig rig;
    rig.capsule = body.AddComponent<Engine::CharacterController>();
    // With height 2 and the centre at 1 the capsule spans 0 to 2, so the body's origin is at its
    // feet.
    rig.capsule->SetCenter(Engine::Vector3(0, 1, 0));
    BuildModel(rig, body);
    BuildLookRig(rig, body, lookRigInBody);

    rig.controller = body.AddComponent<Game::Character::Humanoid::HumanoidController>();
    auto& controller = *rig.controller;
    controller.Cc = rig.capsule;
    controller._animator = rig.animator;
    controller._bodyAim = rig.bodyAim;
    controller.aimIk = rig.handsIk;
    // The same pivot also goes to moving and swimming below, so that looking, walking and swimming
    // share one direction.
    controller._targetManager->_targetRoot = rig.pivot;
    controller._targetManager->_rootFollow = rig.lookFollow;
    controller._targetManager->_IKfollow = rig.ikFollow;
    controller._targetManager->_clamper = rig.clamper;
    controller.moving._targetRotationTransform = rig.pivot;
    controller._jumping.animator = rig.animator;
    // "Eye" is made by BuildLookRig, which therefore has to run before this lookup.
    controller._swiming.head = body.GetTransform().Find("Eye");
    controller._swiming.direction = rig.pivot;
    BuildCameras(rig);

    auto& aiming = controller.Aiming();
    aiming.DamageReceiverList = std::move(receivers);
    aiming.camera = rig.firstPersonCamera;
    aiming.aimingRadius = 15.0f;
    aiming.screenBounds.centerPivot = Engine::Vector2(0.5f, 0.5f);
    // The extents hold the centre plus 300 on both axes, not 300 alone. The pivot is assigned
    // before Center() is called on the same bounds.
    aiming.screenBounds.extents = aiming.screenBounds.Center() + Engine::Vector2(300, 300);
    return rig;
}

}  // namespace Content::Scenes
