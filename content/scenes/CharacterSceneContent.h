#pragma once
// The player character's body parts that stand so far, on "Player": its StaminaModule, and
// "Player/Model", the character model: the animator with the parameters the character code writes
// and reads, the body meshes of both genders (GenderController following the chooser), a bone rig
// with the hands' limb IKs and the aim IKs of the ranged weapons (HandsIKManager, running itself
// until the character controller drives it), a HandHolder on the left hand's fingers, and the
// EquipVisualController that shows the equipped weapon in the right hand.
#include "engine/core/SceneObject.h"

namespace Content::Scenes {

class CharacterSceneContent {
public:
    static void BuildGameScene(Engine::SceneObject& player);
};

}  // namespace Content::Scenes
