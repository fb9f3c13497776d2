#pragma once
// The look phase: the movement phase's test with its own event and message.
#include <string>

#include "Systems/HelperSystem/AbstractHelperCondition.h"

namespace HelperSystem::Conditions::Tutorial {

class ConditionTutorialPhase2 : public AbstractHelperCondition {
public:
    static inline const std::string GAME_SCENE_NAME = "GameScene";

    ConditionTutorialPhase2() { _messageType = Data::MessageType::TutorialPhase2; }
    bool IsAvailable() override;
};

}  // namespace HelperSystem::Conditions::Tutorial
