#pragma once
// The small badge on menu buttons: shown with its text, hidden when the text is empty.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace Patterns::Portable::UI::Buttons {

class GameNotificationView : public Engine::Component {
public:
    // Declared for the menus; nothing reads it.
    enum class IndicatorNames { PlayerUI_Inventory = 0, PlayerUI_Craft = 1, PlayerUI_Shop = 2, PlayerMenu = 3 };

    Engine::Ref<Engine::SceneObject> IndicatorBackground;
    Engine::Ref<Engine::Text> IndicatorField;

    void Indicate(const std::string& str);
    void IndicateError() { Indicate("!"); }
    void Enable() { Indicate("!"); }
    void Disable() { Indicate(""); }
    void Clear() { Indicate(""); }
    // Editor reset: the first text label below, and this object as the background.
    void Reset();
};

}  // namespace Patterns::Portable::UI::Buttons
