#pragma once
// Builds the scene "ErrorScene": one GameDialog host with a small and a large panel, each with a
// title, a message, an action button and a close button.
#include <string>

#include "engine/core/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "Dialogue/GameDialogUIConroller.h"

namespace Dialogue {

class ErrorSceneBuilder {
public:
    // Adds "ErrorScene" to the build list.
    static int Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);

private:
    static GameDialogUIConroller* BuildPanel(Engine::SceneObject& host, const std::string& name);
};

}  // namespace Dialogue
