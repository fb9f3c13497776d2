#include "Game/UI/CraftProgressUIController.h"

#include <string>

#include "engine/text/DateTime.h"

namespace Game::UI {

void CraftProgressUIController::UpdateProgress(float timeLeft, float craftTime) {
    if (auto* text = ProgressText.Get()) {
        if (timeLeft > 60.0f) {
            std::string span = Engine::TimeSpan::FromSeconds(timeLeft).ToString();
            text->SetText(span.substr(0, span.find('.')));
        } else {
            text->SetText(std::to_string(static_cast<int>(timeLeft)));
        }
    }
    if (auto* fill = ProgressFill.Get())
        fill->SetFillAmount(craftTime > 0.0f ? (craftTime - timeLeft) / craftTime : 1.0f);
}

}  // namespace Game::UI
