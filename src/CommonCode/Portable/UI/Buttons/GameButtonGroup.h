#pragma once
// A radio group of game buttons: a click on one selects it and unselects the others.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "CommonCode/Portable/UI/Buttons/GameButton.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::Buttons {

class GameButtonGroup : public UISlot::UIModule {
public:
    using UISlot::UIModule::Initialize;

    bool InitOnAwake = true;
    // Editor-set.
    Engine::Ref<GameButton> _defaultButton;

    const std::vector<Engine::Ref<GameButton>>& GameButtons() const { return _gameButtons; }

    // The given buttons, or (none given) every GameButton on this object and its active descendants;
    // each one's click selects it in this group.
    void Init(std::optional<std::vector<GameButton*>> gameButtons = std::nullopt);
    void Add(GameButton* gameButton);
    // Selects exactly that button (none: unselects all).
    void SetActiveToggle(GameButton* gameButton);
    void SetActiveToggle(const std::function<bool(GameButton*)>& predicate);
    // Unsubscribes and unselects every button, then forgets them.
    void Clear() override;
    void Initialize() override {}
    // No self-registration; Init and the default button when InitOnAwake.
    void OnCreate() override;

private:
    std::vector<Engine::Ref<GameButton>> _gameButtons;
};

}  // namespace Patterns::Portable::UI::Buttons
