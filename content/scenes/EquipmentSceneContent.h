#pragma once
// The player's equipment in the game scene: "Equipment" with the EquipModel, the EquipController and
// their start list. Built after the storage registry, whose controller it needs when it subscribes.
//
// BuildWeaponModels(): once the weapon templates are listed with the PrefabsManager, adds
// "WeaponModels", whose creation hook (ordered right after the DataBaseManager's, which opens the
// design data it reads) gives each weapon's model its WeaponObject: a shell spawn point ahead of the grip, a hidden
// flash object, and a swing trail with the shared follower template "WeaponTrailFollower" (a FollowTarget that snaps
// after every frame), so the equipment view shows the trail outside the model.
#include "engine/core/SceneObject.h"
#include "GameSceneContext.h"

namespace Content::Scenes {

class EquipmentSceneContent {
public:
    static void BuildGameScene(const GameSceneContext& scene);
    static void BuildWeaponModels(const GameSceneContext& scene);
};

}  // namespace Content::Scenes
