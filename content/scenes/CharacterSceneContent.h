#pragma once
// The player character's body on "Player": its StaminaModule and the humanoid rig
// (HumanoidRigBuilder: capsule, HumanoidController, body aim, "Player/Model" with the animator, the
// bone rig, the hands' limb IKs and the HandsIKManager, the look rig and the first- and third-person
// cameras), and on the model the body meshes of both genders (GenderController following the
// chooser), a HandHolder on the left hand's fingers and the EquipVisualController that shows the
// equipped weapon in the right hand.
#include <string>

#include "engine/core/SceneObject.h"

namespace Content::Scenes {

class CharacterSceneContent {
public:
    static void BuildPlayer(Engine::SceneObject& player);
    // "  character: <first|third> person, look pitch P yaw Y, camera at (x, y, z)\n", or "" without a
    // player controller.
    static std::string Summary();
};

}  // namespace Content::Scenes
