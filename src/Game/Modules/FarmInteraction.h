#pragma once
// The "Plant" option of a farm plot (owner: the plot's FarmModule), held 0.25 s.
//
// - IsActive: its object is active and nothing waits to be gathered (the plot's drop module has no
//   gather option, or it is off).
// - Use(): opens the item-transfer panel for the plot (GameUIManager -> player canvas -> inventory
//   menu -> item transfer, Initialize(plot)); the panel's fill button then moves one seed into it.
//   Without the screens the error "[FarmInteraction] No item-transfer panel" is logged.
// - When enabled it puts its object and its direct children on layer 29. It does not register itself:
//   the player reaches it through the plot's CompositeInteractionModule.
#include <string>

#include "Game/Core/Interaction/InteractionObject.h"

namespace Game::Modules {

class FarmModule;

class FarmInteraction : public Game::Interaction::InteractionObject<FarmModule> {
public:
    static constexpr int PlotLayer = 29;

    std::string MenuName() override { return "Plant"; }
    float InteractTime() override { return 0.25f; }
    bool IsActive() override;
    void Use() override;

    void OnEnable() override;
};

}  // namespace Game::Modules
