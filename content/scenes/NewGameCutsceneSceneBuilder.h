#pragma once
// Builds "NewGameCutscene", the additive scene of the new-game intro: the intro character
// "IntroCharacter" lying where the new game starts, and "Cutscene" with the NewGameCutscene that hands
// over to the game (it completes on its first frame until the scripted intro is built).
#include "engine/core/Scene.h"
#include "engine/math/Vector3.h"
#include "engine/scenes/SceneManager.h"

namespace Content::Scenes {

class NewGameCutsceneSceneBuilder {
public:
    // The intro character's pose: where a new game's player appears.
    static constexpr Engine::Vector3 CharacterPosition{1.0f, 0.0f, -2.0f};
    static constexpr Engine::Vector3 CharacterRotation{0.0f, 30.0f, 0.0f};

    static int Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};

}  // namespace Content::Scenes
