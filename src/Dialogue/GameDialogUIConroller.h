#pragma once
// One dialog panel: title, message, an action button and a close button, every text looked up in
// the "Dialog." category.
#include <functional>
#include <string>

#include "Architecture/Core/View/UIController.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Dialogue {

class GameDialogUIConroller : public Architecture::Core::View::UIController {
public:
    using Action = std::function<void()>;

    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _messageText;
    Engine::Ref<Engine::Button> ActionButton;
    Engine::Ref<Engine::Text> ActionText;
    Engine::Ref<Engine::Button> CloseButton;
    Engine::Ref<Engine::Text> CloseText;
    Engine::Ref<Engine::SceneObject> Panel;

    // Both texts are looked up whatever `localize` says.
    void SetInfo(const std::string& title, const std::string& message, bool localize);
    // Close runs cancelAction (when given) then closes; action (when given) runs then closes.
    // Without an action the action button is hidden.
    void SetActions(Action action, Action cancelAction);
    void SetCancelText(const std::string& message);
    void SetActionText(const std::string& message);
    void ClosePanel() { SetActive(false); }
    // Shows or hides the panel and this object; hiding puts back the "Ok" and "Close" captions.
    // Replaces the controller's SetActive: no activation animation and no extra state report.
    void SetActive(bool state) override;
};

}  // namespace Dialogue
