/*
 * Shows or hides the tip panel; hiding leaves the old text in the label, because a null tip
 * returns before any text is set.
 */
#include "Game/Tips/TipsUIController.h"

#include "Systems/Localization/LocalizationHelper.h"

namespace Game::Tips {

void TipsUIController::SetTip(const std::shared_ptr<GameTip>& msg) {
    if (!msg) {
        SetActive(false);
        return;
    }
    SetActive(true);
    if (!_tipText) return;
    std::string text = Systems::Localization::LocalizationHelper::GetTip(msg->Message);
    // An empty lookup result falls back to the message itself, so the label is not left blank.
    _tipText->SetText(text.empty() ? msg->Message : text);
    _tipText->SetColor(Engine::Color(1, 1, 1, 1));
}

void TipsUIController::SetActive(bool state) {
    if (_panel) _panel->SetActive(state);
    if (_background) _background->SetEnabled(state);
    if (_border) _border->SetEnabled(state);
    if (_tipText) _tipText->SetEnabled(state);
}

}  // namespace Game::Tips
