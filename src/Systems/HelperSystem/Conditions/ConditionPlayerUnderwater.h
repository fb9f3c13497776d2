#pragma once
// Holds once the tutorial is complete, in the named active scene, while the message was not shown,
// when the player character's swimming mode is on. Not in the list.
#include <string>

#include "Systems/HelperSystem/AbstractHelperCondition.h"

namespace HelperSystem::Conditions {

class ConditionPlayerUnderwater : public AbstractHelperCondition {
public:
    explicit ConditionPlayerUnderwater(std::string sceneName) : _sceneName(std::move(sceneName)) {
        _messageType = Data::MessageType::PlayerUnderwater;
    }
    bool IsAvailable() override;

private:
    std::string _sceneName;
};

}  // namespace HelperSystem::Conditions
