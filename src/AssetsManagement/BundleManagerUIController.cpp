/*
 * Links the bundle manager's events to the update view and to one retry timer. While the
 * controller is enabled, progress reports move the bar, error reports show their text, and the end
 * of a batch either hides the view or starts RetryWait. RetryWait and the button both end in
 * Retry, which asks the bundle manager to request the failed bundles again.
 */
#include "AssetsManagement/BundleManagerUIController.h"

#include "AssetsManagement/AssetBundles/AssetBundleManager.h"

namespace Patterns::Loaders {

using AssetBundles::AssetBundleManager;

void BundleManagerUIController::OnEnable() {
    UIController::OnEnable();
    // The tokens are kept because OnDisable needs them to remove exactly these three
    // subscriptions.
    progressToken_ = AssetBundleManager::OnDownloadProgress.Add(this, &BundleManagerUIController::OnProgress);
    doneToken_ = AssetBundleManager::OnDownloadsDone.Add(this, &BundleManagerUIController::OnDone);
    errorToken_ = AssetBundleManager::OnDownloadError.Add(this, &BundleManagerUIController::OnError);
    SetRetryVisible(false);
}

void BundleManagerUIController::OnDisable() {
    UIController::OnDisable();
    AssetBundleManager::OnDownloadProgress.Remove(progressToken_);
    AssetBundleManager::OnDownloadsDone.Remove(doneToken_);
    AssetBundleManager::OnDownloadError.Remove(errorToken_);
}

void BundleManagerUIController::SetRetryVisible(bool visible) {
    if (retryButton) retryButton->Owner()->SetActive(visible);
}

void BundleManagerUIController::OnProgress(float p) {
    if (!UiController) return;
    UiController->UpdateProgress(p);
    UiController->SetTitle("Loading Additive Data. ");
    UiController->SetMessage("Download In Progress. Please wait... ");
    // The view hides itself at full progress: 0.99 keeps it up, 1.0 takes it down.
    UiController->SetActive(p < 1.0f);
}

void BundleManagerUIController::OnDone(bool isSucsess) {
    if (UiController) UiController->SetActive(!isSucsess);
    if (isSucsess) return;
    SetRetryVisible(true);
    // A wait left from an earlier failed batch is stopped first, so at most one automatic retry is
    // pending.
    Engine::StopRoutine(_retryWait);
    _retryWait = Engine::StartRoutine(this, RetryWait(RetryDelay));
}

Engine::Routine BundleManagerUIController::RetryWait(float seconds) {
    if (UiController) {
        UiController->SetTitle("Data is not downloaded!");
        // The text names 3 seconds literally while the wait uses the argument, so a change of
        // RetryDelay needs a change here too.
        UiController->SetErrorMessage(
            "Automatic retry will be started in 3 sec. Check your connection and Click on the retry button if it didnt "
            "happen.");
    }
    co_await Engine::WaitSeconds{seconds};
    _retryWait = {};  // this routine ends here; Retry must not stop it from inside
    Retry();
}

// Only shows the text and the button; the timed retry is started by OnDone.
void BundleManagerUIController::OnError(const std::string& text) {
    SetRetryVisible(true);
    if (UiController) {
        UiController->SetErrorMessage(text);
        UiController->SetActive(true);
    }
}

void BundleManagerUIController::Retry() {
    SetRetryVisible(false);
    AssetBundleManager::RetryErrors();
    // Cancels the pending timer after a click, so the automatic retry does not follow the manual
    // one.
    Engine::StopRoutine(_retryWait);
}

void BundleManagerUIController::DebugAssetBundleManager() { AssetBundleManager::DebugLoadedBundles(); }

}  // namespace Patterns::Loaders
