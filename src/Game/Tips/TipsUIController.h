#pragma once
// The tip panel: shows the current tip's text, looked up in the "Tips." category.
#include <memory>

#include "Architecture/Core/View/UIController.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "Game/Tips/GameTip.h"

namespace Game::Tips {

class TipsUIController : public Architecture::Core::View::UIController {
public:
    Engine::Ref<Engine::SceneObject> _panel;
    Engine::Ref<Engine::Text> _tipText;
    Engine::Ref<Engine::Image> _background;  // optional
    Engine::Ref<Engine::Image> _border;      // optional

    // Shows the tip, or hides the panel for none.
    void SetTip(const std::shared_ptr<GameTip>& msg);
    // Switches `_panel` and enables or disables the images and the label to match. Replaces the
    // controller's SetActive: no activation animation and no extra state report.
    void SetActive(bool state) override;
};

}  // namespace Game::Tips
