#pragma once
// The generic roulette strip's screen (nothing in the game opens it): it only makes LootboxView copies
// of its template under `content`.
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "Game/UI/LootboxView.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class LootboxUIController : public Architecture::Core::View::UIController {
public:
    Engine::Ref<LootboxView> viewTemplate;
    Engine::Ref<Engine::Transform> content;

    // A new copy of the template under `content`, active; none without a template.
    LootboxView* CreateView();
    const std::vector<Engine::Ref<LootboxView>>& Views() const { return views_; }

private:
    std::vector<Engine::Ref<LootboxView>> views_;
};

ENGINE_TYPE(LootboxUIController, "Game.UI.LootboxUIController").Base<Architecture::Core::View::UIController>();

}  // namespace Game::UI
