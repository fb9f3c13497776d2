#pragma once
// The start-up progress view the content loaders drive: title, message, size, progress slider, the
// offline panel. Every text it shows is looked up in the "Game." localization category.
#include <string>

#include "Architecture/Core/View/UIController.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace UI {

class UpdateDataUIController : public Architecture::Core::View::UIController {
public:
    static constexpr const char* sizeFormat = "[Total Size: {0}Mb]";

    // Set in the scene.
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _messageText;
    Engine::Ref<Engine::Text> _sizeText;
    Engine::Ref<Engine::Slider> _progresSlider;
    Engine::Ref<Engine::SceneObject> playOfflinePanel;
    Engine::Ref<Engine::SceneObject> TextPanel;

    // Shows or hides TextPanel, then the view the controller's way (its target, through its
    // activation animation when it has one).
    void SetActive(bool state) override;

    void SetTitle(const std::string& text);
    void SetMessage(const std::string& text);
    void AddAtBeginMessage(const std::string& text);
    void UpdateProgress(float percents);
    // An empty size hides the size text.
    void SetSizeText(const std::string& mb);
    // Shows the view with the error: the bundle manager's base address and every ".txt" removed,
    // then "Oops. Some Errors occures during download. \n" in front.
    void SetErrorMessage(const std::string& errorMessage);
    void SetStateOffline(bool state);

    // What the view shows (empty without its label).
    std::string Title() const;
    std::string Message() const;
};

}  // namespace UI
