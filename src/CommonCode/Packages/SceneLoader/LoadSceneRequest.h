#pragma once
// Bus messages of the scene loader. Any part pushes LoadSceneRequest to have a scene loaded; the
// loader always loads it additively. SwitchSceneRequest has no sender and no handler.
#include <string>

#include "Architecture/EventManager/IEventData.h"
#include "engine/scenes/SceneOperation.h"
#include "engine/types/TypeRegistry.h"

namespace Packages::SceneLoader {

struct LoadSceneRequest : Architecture::EventManager::IEventData {
    LoadSceneRequest() = default;
    LoadSceneRequest(std::string name, Engine::LoadSceneMode loadMode) : sceneName(std::move(name)), mode(loadMode) {}
    std::string sceneName;
    Engine::LoadSceneMode mode = Engine::LoadSceneMode::Additive;
};

struct SwitchSceneRequest : Architecture::EventManager::IEventData {
    SwitchSceneRequest() = default;
    explicit SwitchSceneRequest(std::string name) : sceneName(std::move(name)) {}
    std::string sceneName;
};

ENGINE_TYPE(LoadSceneRequest, "Packages.SceneLoader.LoadSceneRequest")
    .Implements<Architecture::EventManager::IEventData>();
ENGINE_TYPE(SwitchSceneRequest, "Packages.SceneLoader.SwitchSceneRequest")
    .Implements<Architecture::EventManager::IEventData>();

}  // namespace Packages::SceneLoader
