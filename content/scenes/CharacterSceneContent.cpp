/*
 * Assembles the player's body and reports its view for the session summary. BuildPlayer lets
 * HumanoidRigBuilder make the rig first and then hangs the gender meshes, the left hand's finger
 * holder and the equipment view on the model it returns, linking them to the rig's bones, animator
 * and hand IK. Summary finds the player in the running scene and reads the look angles and camera
 * position from its controller.
 */
#include "CharacterSceneContent.h"

#include "CombatSceneContent.h"
#include "Game/Character/Appearance/GenderController.h"
#include "Game/Character/EquipSystem/EquipVisualController.h"
#include "Game/Character/Humanoid/StaminaModule.h"
#include "Game/Character/IK/HandHolder.h"
#include "HumanoidRigBuilder.h"
#include "Game/Character/Player/PlayerObject.h"
#include "engine/core/Runtime.h"
#include "engine/scenes/Templates.h"
#include "engine/text/Invariant.h"

namespace Content::Scenes {

std::string CharacterSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto* player = Engine::Runtime::Current().FindObjectOfType<Game::Player::PlayerObject>();
    auto* controller = player ? player->GetComponent<Game::Character::Humanoid::HumanoidController>() : nullptr;
    if (!controller) return {};
    using Engine::Invariant::FormatFixed;
    const Engine::Vector3 look = controller->_targetManager->_targetRotation;
    std::string line = "  character: " + std::string(controller->IsThirdPerson ? "third" : "first") +
                       " person, look pitch " + FormatFixed(look.x, 1) + " yaw " + FormatFixed(look.y, 1);
    // The camera part is left out when the controller has no camera; the look angles are printed
    // either way.
    if (Engine::Camera* camera = controller->CameraController().Camera()) {
        const Engine::Vector3 at = camera->GetTransform().Position();
        line +=
            ", camera at (" + FormatFixed(at.x, 2) + ", " + FormatFixed(at.y, 2) + ", " + FormatFixed(at.z, 2) + ")";
    }
    return line + "\n";
}

void CharacterSceneContent::BuildPlayer(Engine::SceneObject& player) {
    auto* stamina = player.AddComponent<Game::Character::Humanoid::StaminaModule>();
    // The rest of the method works on what this returns, so it must run before any model component
    // is added. The rig is given the same receiver list that CombatSceneContent puts on the
    // player's damage receiver.
    HumanoidRig rig = HumanoidRigBuilder::Build(player, CombatSceneContent::ReceiverList(), true);
    // Jumping uses the stamina module added to the player above, so both work on one stamina
    // value.
    rig.controller->_jumping._stamina = stamina;
    Engine::SceneObject& model = *rig.model;

    auto* gender = model.AddComponent<Game::Character::Appearance::GenderController>();
    gender->UseGlobalGender = true;
    // The meshes go in as Male at index 0 and Female at index 1; keep that order when adding to
    // the list.
    for (const char* name : {"Male", "Female"})
        gender->_genderMeshes.push_back(&Engine::CreateChild(model, name)->GetTransform());

    // The left hand keeps its fingers in their start pose.
    Engine::Transform* chest = model.GetTransform().Find("Spine/Chest");
    // The rig must contain these bone paths, since the results are used directly. Renaming a bone
    // in the rig builder means changing the paths here too, including the right hand's below.
    Engine::Transform* leftHand = chest->Find("LeftShoulder/LeftElbow/LeftHand");
    Engine::SceneObject* fingers = Engine::CreateChild(*leftHand->Owner(), "LeftFingers");
    fingers->GetTransform().SetLocalPosition(Engine::Vector3(0, -0.08f, 0));
    Engine::SceneObject* tips = Engine::CreateChild(*fingers, "LeftFingerTips");
    tips->GetTransform().SetLocalPosition(Engine::Vector3(0, -0.04f, 0));
    auto* holder = model.AddComponent<Game::Character::IK::HandHolder>();
    // The chain runs from the hand outwards, each entry being the parent of the next. Offsets are
    // local and add up: the fingers are 0.08 below the hand and the tips another 0.04, so 0.12 in
    // all.
    holder->_handParts = {leftHand, &fingers->GetTransform(), &tips->GetTransform()};

    auto* view = model.AddComponent<Game::Character::EquipSystem::EquipVisualController>();
    view->RightHand = chest->Find("RightShoulder/RightElbow/RightHand");
    view->LeftHand = leftHand;
    view->_animator = rig.animator;
    view->_IkManager = rig.handsIk;
}

}  // namespace Content::Scenes
