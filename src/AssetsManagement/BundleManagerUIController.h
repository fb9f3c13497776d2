#pragma once
// Turns the bundle manager's reports into the progress view and retries failed bundles: an
// automatic retry 3 seconds after a failed batch, or at once from the retry button.
//
// Keep it on another object than the view it drives: hiding the view must not disable this
// controller.
#include <string>

#include "Architecture/Core/View/UIController.h"
#include "AssetsManagement/UI/UpdateDataUIController.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"

namespace Patterns::Loaders {

class BundleManagerUIController : public Architecture::Core::View::UIController {
public:
    static constexpr float RetryDelay = 3.0f;

    // Set in the scene.
    Engine::Ref<UI::UpdateDataUIController> UiController;
    Engine::Ref<Engine::Button> retryButton;

    // The view's own hook first, then (un)subscribing to the bundle manager's reports.
    void OnEnable() override;
    void OnDisable() override;

    void Retry();
    void DebugAssetBundleManager();

    void OnProgress(float p);
    void OnDone(bool isSucsess);
    void OnError(const std::string& text);
    bool RetryWaitRunning() const { return _retryWait.IsRunning(); }

private:
    Engine::Routine RetryWait(float seconds);
    void SetRetryVisible(bool visible);
    Engine::RoutineHandle _retryWait;
    Engine::EventToken progressToken_, doneToken_, errorToken_;
};

}  // namespace Patterns::Loaders
