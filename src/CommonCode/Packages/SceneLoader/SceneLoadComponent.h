#pragma once
// A scene component for wiring buttons and start events to the scene loader. Its model type is the
// scene loader's model, so registering the first one brings the loader into being. List it in a
// ControllerInitHelper; OnStart is raised on its first frame, after the framework's initialization.
// Every operation that takes a name ignores an empty one.
#include <string>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderController.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderModel.h"
#include "engine/events/Event.h"
#include "engine/scenes/SceneOperation.h"

namespace Packages::SceneLoader {

class SceneLoadComponent : public Architecture::Core::Controller::ControllerMono<SceneLoaderModel> {
public:
    // Set by the scene builder.
    std::string Name;
    bool Async = false;
    Engine::LoadSceneMode Mode = Engine::LoadSceneMode::Single;
    Engine::ResponseList<> OnStart;

    void Inject() override;
    void Initialize() override;

    void Load() { Load(Name); }
    void Load(const std::string& sceneName);
    void Load(const SceneLoadComponent& data);
    void LoadSingle(const std::string& sceneName);
    void LoadAdditive(const std::string& sceneName);
    void LoadSingleAsync(const std::string& sceneName);
    void LoadAdditiveAsync(const std::string& sceneName);
    void SwitchScene() { SwitchScene(Name); }
    void SwitchScene(const std::string& sceneName);

    SceneLoaderController* Controller() const { return _sceneLoaderController; }

private:
    SceneLoaderController* _sceneLoaderController = nullptr;
};

}  // namespace Packages::SceneLoader
