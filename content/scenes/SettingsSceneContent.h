#pragma once
// The player's settings and what follows them: the settings controller of the first scene (which is
// never unloaded; it applies the stored settings on its first frame), and in the game scene the
// effects switch, the dynamic resolution over the pipeline asset and the frame-rate label.
#include "CommonCode/Packages/SceneLoader/SceneLoadComponent.h"
#include "engine/core/SceneObject.h"
#include "GameSceneContext.h"

namespace Content::Scenes {

class SettingsSceneContent {
public:
    // A settings controller on a child "Settings" of `parent`.
    static void AddSettings(Engine::SceneObject* parent);
    // The game scene's part: the effects switch with the global and stealth effects and the dynamic
    // resolution on `systems`, the label "FPS" on `canvas`; the scene's `load` start re-applies the
    // current settings.
    static void BuildGameScene(const GameSceneContext& scene);
};

}  // namespace Content::Scenes
