#pragma once
// The crafting menu of the player canvas (the recipe list and craft area are its children). Hiding it
// clears the active workbench, so crafting returns to the hands.
#include "Architecture/Core/View/UIControllerParent.h"
#include "engine/core/Ref.h"

namespace Game::Craft::Workbenches {
class WorkbenchController;
}

namespace Game::Craft::UI {

class CraftingMenuUIController : public Architecture::Core::View::UIControllerParent {
public:
    // The workbench controller of the loaded scene, at each use.
    Workbenches::WorkbenchController* Controller() const;

    void OnDisable() override;
};

}  // namespace Game::Craft::UI
