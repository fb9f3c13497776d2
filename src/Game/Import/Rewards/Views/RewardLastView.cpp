/*
 * Sets the overflow tile's text and click action, clearing the button's earlier listeners so that
 * repeated calls do not stack actions.
 */
#include "Game/Import/Rewards/Views/RewardLastView.h"

void RewardLastView::Initialize(const std::string& text, std::function<void()> click) {
    if (auto* label = count.Get()) label->SetText(text);
    if (auto* b = _button.Get()) {
        b->OnClick().RemoveAllListeners();
        if (click) b->OnClick().AddListener(this, std::move(click));
    }
}
