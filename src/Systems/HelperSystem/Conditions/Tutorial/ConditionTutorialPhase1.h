#pragma once
// The movement phase: its event was received, the game scene (or else the intro scene) is loaded,
// and the phase was not shown. Neither the active scene nor the tutorial's completion matters.
#include <string>

#include "Systems/HelperSystem/AbstractHelperCondition.h"

namespace HelperSystem::Conditions::Tutorial {

class ConditionTutorialPhase1 : public AbstractHelperCondition {
public:
    static inline const std::string GAME_SCENE_NAME = "GameScene";
    static inline const std::string CUTSCENE_TEMP = "NewGameCutscene";

    ConditionTutorialPhase1() { _messageType = Data::MessageType::TutorialPhase1; }
    bool IsAvailable() override;
};

}  // namespace HelperSystem::Conditions::Tutorial
