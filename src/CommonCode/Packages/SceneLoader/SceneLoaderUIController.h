#pragma once
// The loading screen: shows `_panel` while asynchronous loads run and puts the mean progress on
// `_progressBar`. It lives in the loading scene, which stays loaded.
#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderController.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"

namespace Packages::SceneLoader {

class SceneLoaderUIController : public Architecture::Core::View::UIController,
                                public Architecture::Core::View::IControllerHandler<SceneLoaderController> {
public:
    // Set by the scene builder.
    Engine::Ref<Engine::SceneObject> _panel;
    Engine::Ref<Engine::Slider> _progressBar;

    // Sets `_panel` active or inactive, nothing else.
    void SetActive(bool state) override;

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::EventToken statusToken_;
    Engine::EventToken progressToken_;
    SceneLoaderController* subscribedTo_ = nullptr;
};

}  // namespace Packages::SceneLoader
