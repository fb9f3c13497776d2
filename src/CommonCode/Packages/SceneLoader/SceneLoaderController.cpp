/*
 * Runs scene switches and relays the model's events to listeners of its own. What it asks for goes
 * to the model: loads through LoadRequest, unloads through UnloadScene. Status and progress come
 * back by the handlers added in Subscribe and are raised again as OnLoadingStatus and
 * OnLoadingProgress until Unsubscribe removes them.
 */
#include "CommonCode/Packages/SceneLoader/SceneLoaderController.h"

#include "Architecture/Common/Exceptions.h"
#include "Architecture/EventManager/EventManager.h"
#include "engine/types/TypeRegistry.h"

namespace Packages::SceneLoader {

SceneLoaderController::SceneLoaderController() {
    // raising never meets an empty list
    OnLoadingStatus.Add([](bool) {});
    OnLoadingProgress.Add([](float) {});
}

void SceneLoaderController::Inject() {
    if (Model()) Model()->LoadIntermediateScene();
}

void SceneLoaderController::Subscribe() {
    // A second pass would overwrite the tokens, and the first pair of handlers could no longer be
    // removed.
    if (subscribed_ || !Model()) return;
    subscribed_ = true;
    // shared_from_this needs a shared_ptr that already owns the controller, so this can't move
    // into the constructor.
    auto self = std::static_pointer_cast<SceneLoaderController>(shared_from_this());
    if (EventManager()) EventManager()->SubscribeTo(self, &SceneLoaderController::LoadScene);
    statusToken_ = Model()->OnStatusUpdated.Add(self, &SceneLoaderController::StatusUpdated);
    if (auto* progress = Model()->GetLoadingProgressHandler())
        progressToken_ = progress->OnProgressUpdated.Add(self, &SceneLoaderController::ProgressUpdated);
}

void SceneLoaderController::Unsubscribe() {
    if (!subscribed_ || !Model()) return;
    subscribed_ = false;
    auto self = std::static_pointer_cast<SceneLoaderController>(shared_from_this());
    if (EventManager()) EventManager()->UnSubscribeTo(self, &SceneLoaderController::LoadScene);
    Model()->OnStatusUpdated.Remove(statusToken_);
    if (auto* progress = Model()->GetLoadingProgressHandler()) progress->OnProgressUpdated.Remove(progressToken_);
}

void SceneLoaderController::SwitchScene(const std::string& sceneName) {
    if (sceneName.empty()) throw Architecture::ArgumentException(kNullNameText);
    SceneLoaderModel* model = Model();
    if (!model) return;
    model->LoadIntermediateScene();
    if (SceneLoaderSettings* settings = model->LoaderSettings()) {
        // With the sequence A, B and only A loaded, A and its linked scenes are unloaded and B is
        // skipped.
        for (const std::string& name : settings->ScenesSequence()) {
            if (!model->IsLoaded(name)) continue;
            model->UnloadScene(name);
            for (const std::string& linked : model->GetDependencies(name)) model->UnloadScene(linked);
        }
        for (const std::string& name : settings->SceneAssets()) model->UnloadScene(name);
    }
    // The unloads have to start first: from then on the model's IsSceneInEngine reports those
    // scenes as absent, which matters when the target is one of them.
    model->LoadRequest(SceneLoadingRequestData(sceneName, Engine::LoadSceneMode::Additive, true, false));
    for (const std::string& linked : model->GetDependencies(sceneName))
        model->LoadRequest(SceneLoadingRequestData(linked, Engine::LoadSceneMode::Additive, true, false));
}

void SceneLoaderController::LoadScene(LoadSceneRequest& request) {
    if (!Model()) return;
    Model()->LoadRequest(SceneLoadingRequestData(request.sceneName, Engine::LoadSceneMode::Additive, true, false));
}

ENGINE_TYPE(SceneLoaderController, "Packages.SceneLoader.SceneLoaderController")
    .Implements<Architecture::Core::Controller::IController>();

}  // namespace Packages::SceneLoader
