#pragma once
// The basic test, and the HUD canvas of the game's screen root is showing while the player canvas
// (inventory and crafting screens) is not.
#include "Systems/HelperSystem/Conditions/ConditionBasic.h"

namespace HelperSystem::Conditions {

class ConditionNoInterface : public ConditionBasic {
public:
    // The fourth argument has no effect.
    ConditionNoInterface(Data::MessageType message, std::string sceneName, Data::HelperEventType eventType,
                         bool checkTutorialForComplete);

    bool IsAvailable() override;
};

}  // namespace HelperSystem::Conditions
