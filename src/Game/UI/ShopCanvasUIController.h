#pragma once
// The shop canvas: a root screen whose child panel parent holds the shop's panels (the shop menu, the
// lootbox roulette), each shown through that parent's SetActiveController<T>.
#include "Architecture/Core/View/UIControllerParent.h"

namespace Game::UI {

class ShopCanvasUIController : public Architecture::Core::View::UIControllerParent {
public:
    // The first child that is itself a panel parent (none without one).
    Architecture::Core::View::UIControllerParent* PanelParent() const {
        return GetController<Architecture::Core::View::UIControllerParent>();
    }
    // The game canvas as the active screen again, when the screen root exists (the close control).
    void CloseShop();
};

}  // namespace Game::UI
