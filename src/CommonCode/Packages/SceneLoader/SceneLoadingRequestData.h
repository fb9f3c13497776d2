#pragma once
// One load request. `IsPreload` and `Priority` travel with the request; the load road does not apply
// them.
#include <string>

#include "engine/scenes/SceneOperation.h"

namespace Packages::SceneLoader {

struct SceneLoadingRequestData {
    SceneLoadingRequestData() = default;
    SceneLoadingRequestData(std::string name, Engine::LoadSceneMode loadMode, bool isAsync = false,
                            bool isPreload = false, int priority = 0)
        : sceneName(std::move(name)), mode(loadMode), IsAsync(isAsync), IsPreload(isPreload), Priority(priority) {}

    std::string sceneName;
    Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single;
    bool IsAsync = false;
    bool IsPreload = false;
    int Priority = 0;
};

}  // namespace Packages::SceneLoader
