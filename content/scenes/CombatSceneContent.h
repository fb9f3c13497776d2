#pragma once
// The game scene's combat pieces: on "GameSystems" the battle, dissolve and destroy systems (after the
// persistence system; the runner collects them again), the shared registry of damage receivers and
// the target panel "GameCanvas/TargetInfo" (name and health bar, hidden until a hit). BuildPlayer:
// the player template's damage receiver (health 0..100, full) with the invulnerability relay on its
// model.
#include <memory>
#include <string>

#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "Game/CombatSystem/DamageReceiverList.h"
#include "engine/core/SceneObject.h"
#include "GameSceneContext.h"

namespace Content::Scenes {

class CombatSceneContent {
public:
    static void BuildGameScene(const GameSceneContext& scene);
    static void BuildPlayer(Engine::SceneObject& player);
    // "  combat: N damage receivers, player health H of M\n" while the game scene is loaded, else "".
    static std::string Summary();
    // The one registry of the run: every receiver template of the game points at it.
    static const std::shared_ptr<SciptableObjects::SerializableList::DamageReceiverList>& ReceiverList();
};

}  // namespace Content::Scenes
