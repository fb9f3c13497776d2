#pragma once
// Builds "NewGameCutscene", the additive scene of the new-game intro:
// - "CharacterRoot" where a new game starts, and "IntroCharacter" on it: a copy of the player template
//   (its input processor, character controller and animator, given layer 1 and the integer
//   "WeaponArmed"); the interaction point follows it until the real player spawns;
// - "IntroChest" 5 m ahead of the root, a drop source ("Gather Loot", 1 s, 3 Berry), "ChestStandPoint"
//   4 m ahead, "LookTarget" at the chest;
// - "FakeCanvas" with its "Background" image;
// - "Cutscene" with the NewGameCutscene over all of them; its look action is "Player/Look" of an input
//   map of its own (the player's devices), since the look step switches that whole map on and off.
#include <string>

#include "engine/core/Scene.h"
#include "engine/math/Vector3.h"
#include "engine/scenes/SceneManager.h"

namespace Content::Scenes {

class NewGameCutsceneSceneBuilder {
public:
    // The intro character's pose: where a new game's player appears.
    static constexpr Engine::Vector3 CharacterPosition{1.0f, 0.0f, -2.0f};
    static constexpr Engine::Vector3 CharacterRotation{0.0f, 200.0f, 0.0f};  // towards open ground
    static constexpr float StandDistance = 4.0f;                             // the stand point ahead of the root
    static constexpr float ChestDistance = 5.0f;                             // the chest ahead of the root
    static constexpr int ChestId = 7501;                                     // the chest's editor-set entity id

    static int Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
    // "  intro: done (Tutorial 1 2 3 4)\n": whether the slot's intro is done, and the intro's analytics
    // steps of this run ("not done" while it runs; no steps in a run that did not play it); "" without
    // a slot store.
    static std::string Summary();
};

}  // namespace Content::Scenes
