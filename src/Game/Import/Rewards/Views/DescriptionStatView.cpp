/*
 * Puts a stat's icon and text into the view; either widget may be unset and is then skipped.
 */
#include "Game/Import/Rewards/Views/DescriptionStatView.h"

namespace Scripts::Rewards::Views {

void DescriptionStatView::Initialize(std::shared_ptr<Engine::Sprite> sprite, const std::string& text) {
    if (auto* image = iconStat.Get()) image->SetSprite(std::move(sprite));
    if (auto* label = textStat.Get()) label->SetText(text);
}

}  // namespace Scripts::Rewards::Views
