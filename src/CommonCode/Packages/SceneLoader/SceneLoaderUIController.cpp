/*
 * Drives the loading panel and bar from the controller's events. Initialize sets the panel from
 * the queue's present state, and after Subscribe each status event switches it and each progress
 * event moves the bar.
 */
#include "CommonCode/Packages/SceneLoader/SceneLoaderUIController.h"

#include "engine/types/TypeRegistry.h"

namespace Packages::SceneLoader {

void SceneLoaderUIController::Initialize() {
    UIController::Initialize();
    SceneLoaderController* controller = Controller();
    // A load may have begun before this screen subscribed, so the state is read here instead of
    // waiting for the next event.
    bool active = controller && controller->Model() && controller->Model()->LoadingQuery() &&
                  controller->Model()->LoadingQuery()->IsActive();
    SetActive(active);
}

void SceneLoaderUIController::Subscribe() {
    UIController::Subscribe();
    SceneLoaderController* controller = Controller();
    if (!controller || subscribedTo_) return;
    subscribedTo_ = controller;
    statusToken_ = controller->OnLoadingStatus.Add(this, [this](bool state) { SetActive(state); });
    progressToken_ = controller->OnLoadingProgress.Add(this, [this](float value) {
        if (_progressBar) _progressBar->SetValue(value);
    });
}

void SceneLoaderUIController::Unsubscribe() {
    UIController::Unsubscribe();
    if (!subscribedTo_) return;
    // The stored pointer is only compared, never dereferenced: the controller it named may be gone
    // by now or replaced.
    if (SceneLoaderController* controller = Controller(); controller == subscribedTo_) {
        controller->OnLoadingStatus.Remove(statusToken_);
        controller->OnLoadingProgress.Remove(progressToken_);
    }
    subscribedTo_ = nullptr;
}

void SceneLoaderUIController::SetActive(bool state) {
    if (_panel) _panel->SetActive(state);
}

ENGINE_TYPE(SceneLoaderUIController, "Packages.SceneLoader.SceneLoaderUIController")
    .Base<Architecture::Core::View::UIController>();

}  // namespace Packages::SceneLoader
