#pragma once
// The player's attacks in the game scene.
// - The player's animator (on "Player/Model") gets the attack parameters and layer 1 "Attack" with its
//   resting state "Default", and the state scripts that stand in for the clips: the swing
//   ("AttackTrigger": the hit window and the combo window as animation events, its time scaled by
//   "AttackSpeedModifier", so 0 holds a charged swing) and the hit reaction ("HitReaction"). The
//   block is the bool "IsBlock" (a pose, no events).
// - The two relays beside the animator; the attack module on the player template (its aim is the first-person
//   camera, its template manager gives the ranged states a shell spawn point in the right hand).
// - Weapon templates (one per sample weapon, each with its hit trigger "HitTrigger") and shell
//   templates (arrows, bolts and shots; corks for the baits) in the templates registry and the
//   prefabs manager's weapon list.
// - A solid collider for each world object that has none, so that swings and shots can reach it.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "GameSceneContext.h"

namespace Content::Scenes {

class AttackSceneContent {
public:
    // Swing timing, in seconds of script time.
    static constexpr float SwingEnter = 0.05f;
    static constexpr float WindowOpen = 0.2f;
    static constexpr float ComboOpen = 0.25f;
    static constexpr float WindowClose = 0.4f;
    static constexpr float ComboClose = 0.5f;
    static constexpr float SwingDuration = 0.6f;
    static constexpr float HitReactionDuration = 0.3f;

    // The templates, the player template decorated (once), the world objects' colliders.
    static void BuildGameScene(const GameSceneContext& scene);
    // The attack parts on a player body built by the player content (its "Model" holds the animator
    // and the equipment view); a body that has them already is left as it is.
    static void DecoratePlayer(Engine::SceneObject& player);
    // The attack parameters, layer 1 and its state scripts (also used by tests' characters).
    static void AddAttackLayer(Engine::Animator& animator);
    static void RegisterTemplates(Engine::Templates& templates);
    // "  attacks: weapon W, swings N\n" while the game scene has a player, else "".
    static std::string Summary();
};

}  // namespace Content::Scenes
