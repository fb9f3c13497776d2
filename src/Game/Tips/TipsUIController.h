#pragma once
// The tip panel: shows the current tip's text, looked up in the "Tips." category.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "Game/Tips/GameTip.h"

namespace Game::Tips {

// Stands on Engine::Component until the framework's UIController lands; SetActive replaces the
// controller behaviour entirely.
class TipsUIController : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> _panel;
    Engine::Ref<Engine::Text> _tipText;
    Engine::Ref<Engine::Image> _background;  // optional
    Engine::Ref<Engine::Image> _border;      // optional

    // Shows the tip, or hides the panel for none.
    void SetTip(const std::shared_ptr<GameTip>& msg);
    void SetActive(bool state);
};

}  // namespace Game::Tips
