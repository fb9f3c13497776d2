#include "CommonCode/Portable/UI/Buttons/GameNotificationView.h"

namespace Patterns::Portable::UI::Buttons {

void GameNotificationView::Indicate(const std::string& str) {
    if (IndicatorBackground) IndicatorBackground->SetActive(!str.empty());
    if (IndicatorField) IndicatorField->SetText(str);
}

void GameNotificationView::Reset() {
    IndicatorField = Owner()->GetComponentInChildren<Engine::Text>();
    IndicatorBackground = Owner();
}

}  // namespace Patterns::Portable::UI::Buttons
