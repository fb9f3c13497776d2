#include "CharacterSceneContent.h"

#include "CombatSceneContent.h"
#include "Game/Character/Appearance/GenderController.h"
#include "Game/Character/EquipSystem/EquipVisualController.h"
#include "Game/Character/Humanoid/StaminaModule.h"
#include "Game/Character/IK/HandHolder.h"
#include "HumanoidRigBuilder.h"
#include "engine/scenes/Templates.h"

namespace Content::Scenes {

void CharacterSceneContent::BuildGameScene(Engine::SceneObject& player) {
    auto* stamina = player.AddComponent<Game::Character::Humanoid::StaminaModule>();
    HumanoidRig rig = HumanoidRigBuilder::Build(player, CombatSceneContent::ReceiverList());
    rig.controller->_jumping._stamina = stamina;
    Engine::SceneObject& model = *rig.model;

    auto* gender = model.AddComponent<Game::Character::Appearance::GenderController>();
    gender->UseGlobalGender = true;
    for (const char* name : {"Male", "Female"})
        gender->_genderMeshes.push_back(&Engine::CreateChild(model, name)->GetTransform());

    // The left hand keeps its fingers in their start pose.
    Engine::Transform* chest = model.GetTransform().Find("Spine/Chest");
    Engine::Transform* leftHand = chest->Find("LeftShoulder/LeftElbow/LeftHand");
    Engine::SceneObject* fingers = Engine::CreateChild(*leftHand->Owner(), "LeftFingers");
    fingers->GetTransform().SetLocalPosition(Engine::Vector3(0, -0.08f, 0));
    Engine::SceneObject* tips = Engine::CreateChild(*fingers, "LeftFingerTips");
    tips->GetTransform().SetLocalPosition(Engine::Vector3(0, -0.04f, 0));
    auto* holder = model.AddComponent<Game::Character::IK::HandHolder>();
    holder->_handParts = {leftHand, &fingers->GetTransform(), &tips->GetTransform()};

    auto* view = model.AddComponent<Game::Character::EquipSystem::EquipVisualController>();
    view->RightHand = chest->Find("RightShoulder/RightElbow/RightHand");
    view->LeftHand = leftHand;
    view->_animator = rig.animator;
    view->_IkManager = rig.handsIk;
}

}  // namespace Content::Scenes
