#pragma once
// The use phase: only while the intro scene is loaded, the phase was not shown and its event was
// received.
#include <string>

#include "Systems/HelperSystem/AbstractHelperCondition.h"

namespace HelperSystem::Conditions::Tutorial {

class ConditionTutorialPhase3 : public AbstractHelperCondition {
public:
    static inline const std::string GAME_SCENE_NAME = "GameScene";
    static inline const std::string CUTSCENE_TEMP = "NewGameCutscene";

    ConditionTutorialPhase3() { _messageType = Data::MessageType::TutorialPhase3; }
    bool IsAvailable() override;
};

}  // namespace HelperSystem::Conditions::Tutorial
