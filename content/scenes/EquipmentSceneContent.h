#pragma once
// The player's equipment in the game scene: "Equipment" with the EquipModel, the EquipController and
// their start list. Built after the storage registry, whose controller it needs when it subscribes.
#include "engine/core/SceneObject.h"

namespace Content::Scenes {

class EquipmentSceneContent {
public:
    static void BuildGameScene();
};

}  // namespace Content::Scenes
