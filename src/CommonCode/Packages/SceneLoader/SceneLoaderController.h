#pragma once
// The scene loader's controller: switches the primary scene, answers LoadSceneRequest on the bus
// (always additively) and passes the loading status and mean progress on to the loading screen and to
// parts that wait for loads.
#include <string>

#include "Architecture/Core/Controller/Controller.h"
#include "CommonCode/Packages/SceneLoader/LoadSceneRequest.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderModel.h"
#include "engine/events/Event.h"

namespace Packages::SceneLoader {

class SceneLoaderController : public Architecture::Core::Controller::Controller<SceneLoaderModel> {
public:
    static constexpr const char* kNullNameText = "[SceneLoader] NullReference | sceneName is NULL";

    SceneLoaderController();

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;

    // Shows the loading scene, unloads every loaded primary scene with its linked scenes and every
    // additive scene, then loads the target and its linked scenes additively and asynchronously.
    // An empty name throws ArgumentException and touches nothing.
    void SwitchScene(const std::string& sceneName);
    // Bus handler: the message's mode is not consulted, the scene loads additively.
    void LoadScene(LoadSceneRequest& request);

    Engine::Event<bool> OnLoadingStatus;
    Engine::Event<float> OnLoadingProgress;

private:
    void StatusUpdated(bool state) { OnLoadingStatus.Raise(state); }
    void ProgressUpdated(float value) { OnLoadingProgress.Raise(value); }

    Engine::EventToken statusToken_;
    Engine::EventToken progressToken_;
    bool subscribed_ = false;
};

}  // namespace Packages::SceneLoader
