#include "CommonCode/Portable/UI/Buttons/GameButtonGroup.h"

#include "engine/core/SceneObject.h"

namespace Patterns::Portable::UI::Buttons {

namespace {
// The selection by button (not by predicate), as a subscribed method.
constexpr void (GameButtonGroup::*Select)(GameButton*) = &GameButtonGroup::SetActiveToggle;
}  // namespace

void GameButtonGroup::OnCreate() {
    if (!InitOnAwake) return;
    Init();
    SetActiveToggle(_defaultButton.Get());
}

void GameButtonGroup::Init(std::optional<std::vector<GameButton*>> gameButtons) {
    std::vector<GameButton*> list = gameButtons ? *gameButtons : Owner()->GetComponentsInChildren<GameButton>(false);
    _gameButtons.assign(list.begin(), list.end());
    for (auto& b : _gameButtons)
        if (b) b->OnButtonClick.Add(this, Select);
}

void GameButtonGroup::Add(GameButton* gameButton) {
    _gameButtons.emplace_back(gameButton);
    if (gameButton) gameButton->OnButtonClick.Add(this, Select);
}

void GameButtonGroup::SetActiveToggle(GameButton* gameButton) {
    for (auto& b : _gameButtons)
        if (b) b->SetState(gameButton != nullptr && b.Get() == gameButton);
}

void GameButtonGroup::SetActiveToggle(const std::function<bool(GameButton*)>& predicate) {
    for (auto& b : _gameButtons)
        if (b) b->SetState(predicate && predicate(b.Get()));
}

void GameButtonGroup::Clear() {
    for (auto& b : _gameButtons)
        if (b) {
            b->OnButtonClick.Remove(this, Select);
            b->SetState(false);
        }
    _gameButtons.clear();
}

}  // namespace Patterns::Portable::UI::Buttons
