#include "CharacterSceneContent.h"

#include <string>
#include <vector>

#include "Game/Character/Appearance/GenderController.h"
#include "Game/Character/EquipSystem/EquipVisualController.h"
#include "Game/Character/Humanoid/StaminaModule.h"
#include "Game/Character/IK/HandHolder.h"
#include "Game/Character/IK/HandsIKManager.h"
#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LimbIK.h"
#include "engine/scenes/Templates.h"

namespace Content::Scenes {

namespace {

using Game::Character::PlayerAttack::AttackType;

// A chain of bones below `parent`, each `step` from the one before; the bones, first to last.
std::vector<Engine::Transform*> Bones(Engine::SceneObject& parent, const std::vector<std::string>& names,
                                      const Engine::Vector3& first, const Engine::Vector3& step) {
    std::vector<Engine::Transform*> bones;
    Engine::SceneObject* at = &parent;
    for (const std::string& name : names) {
        at = Engine::CreateChild(*at, name);
        at->GetTransform().SetLocalPosition(bones.empty() ? first : step);
        bones.push_back(&at->GetTransform());
    }
    return bones;
}

Engine::Transform* Point(Engine::SceneObject& parent, const std::string& name, const Engine::Vector3& at) {
    Engine::Transform* t = &Engine::CreateChild(parent, name)->GetTransform();
    t->SetLocalPosition(at);
    return t;
}

// An arm on the chest with its hand's limb IK on the shoulder, aimed at the hand's rest target.
Engine::LimbIK* Arm(Engine::SceneObject& model, Engine::Transform& chest, const std::string& side, float x) {
    auto arm = Bones(*chest.Owner(), {side + "Shoulder", side + "Elbow", side + "Hand"}, Engine::Vector3(x, 0.2f, 0),
                     Engine::Vector3(0, -0.28f, 0));
    auto* ik = arm[0]->Owner()->AddComponent<Engine::LimbIK>();
    ik->GetSolver().SetBones(arm[0], arm[1], arm[2]);
    ik->GetSolver().SetTarget(Point(model, side + "HandTarget", Engine::Vector3(x * 0.8f, 1.0f, 0.25f)));
    return ik;
}

}  // namespace

void CharacterSceneContent::BuildGameScene(Engine::SceneObject& player) {
    player.AddComponent<Game::Character::Humanoid::StaminaModule>();

    Engine::SceneObject* model = Engine::CreateChild(player, "Model");
    auto* animator = model->AddComponent<Engine::Animator>();
    for (const char* name : {"MoveForward", "MoveRight", "Speed", "LuftMultiply", "LookAngleX", "HandsWeight",
                             "LimbWeight", "BlockWeight", "AttackState"})
        animator->AddFloat(name);
    for (const char* name : {"UpdateLuft", "IsGrounded", "Swim"}) animator->AddBool(name);
    for (const char* name : {"AttackType", "EquipedHand"}) animator->AddInt(name);

    auto* gender = model->AddComponent<Game::Character::Appearance::GenderController>();
    gender->UseGlobalGender = true;
    for (const char* name : {"Male", "Female"})
        gender->_genderMeshes.push_back(&Engine::CreateChild(*model, name)->GetTransform());

    // The rig: a spine that the ranged weapons aim with, the arms on its chest.
    auto spine = Bones(*model, {"Spine", "Chest", "Neck"}, Engine::Vector3(0, 1.0f, 0), Engine::Vector3(0, 0.2f, 0));
    auto* ik = model->AddComponent<Game::Character::IK::HandsIKManager>();
    ik->_animator = animator;
    ik->_leftHand = Arm(*model, *spine[1], "Left", -0.2f);
    ik->_rightHand = Arm(*model, *spine[1], "Right", 0.2f);
    for (AttackType type : {AttackType::Bow, AttackType::Crossbow, AttackType::ShootOneHand}) {
        auto* aim =
            Engine::CreateChild(*model, Engine::TypeRegistry::EnumName(type) + "Aim")->AddComponent<Engine::AimIK>();
        ik->aimIk.push_back({type, aim, nullptr, nullptr});
    }
    ik->ShoulderTransform = spine[0];
    ik->transfromsCount = static_cast<int>(spine.size());
    Engine::Transform* rightHand = spine[1]->Find("RightShoulder/RightElbow/RightHand");
    ik->_RightHandTransformran = rightHand;
    ik->_AimIkTarget = Point(*model, "AimTarget", Engine::Vector3(0, 1.4f, 10));
    ik->SetBones();
    ik->SetAim();
    ik->SetAimTarget();

    // The left hand keeps its fingers in their start pose.
    Engine::Transform* leftHand = spine[1]->Find("LeftShoulder/LeftElbow/LeftHand");
    auto fingers = Bones(*leftHand->Owner(), {"LeftFingers", "LeftFingerTips"}, Engine::Vector3(0, -0.08f, 0),
                         Engine::Vector3(0, -0.04f, 0));
    auto* holder = model->AddComponent<Game::Character::IK::HandHolder>();
    holder->_handParts = {leftHand, fingers[0], fingers[1]};

    auto* view = model->AddComponent<Game::Character::EquipSystem::EquipVisualController>();
    view->RightHand = rightHand;
    view->LeftHand = leftHand;
    view->_animator = animator;
    view->_IkManager = ik;
}

}  // namespace Content::Scenes
