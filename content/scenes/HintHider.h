#pragma once
// A HUD button's tap closes the hint on screen: HintHider puts a HelperUIReporter on `host` and
// returns a call that runs its HideMessage (empty once the reporter is gone). Kept apart from
// HelperSceneContent.h so that content with a `UI` namespace of its own can include it.
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"

namespace Content::Scenes {

std::function<void(const std::string&)> HintHider(Engine::SceneObject& host);

}  // namespace Content::Scenes
