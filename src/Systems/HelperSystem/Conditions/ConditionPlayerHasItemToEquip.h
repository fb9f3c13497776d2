#pragma once
// Holds once the tutorial is complete, in the named active scene, while the message was not shown,
// when the inventory holds a weapon or an armour and the inventory menu is open. Not in the list.
#include <string>

#include "Systems/HelperSystem/AbstractHelperCondition.h"

namespace HelperSystem::Conditions {

class ConditionPlayerHasItemToEquip : public AbstractHelperCondition {
public:
    explicit ConditionPlayerHasItemToEquip(std::string sceneName) : _sceneName(std::move(sceneName)) {
        _messageType = Data::MessageType::HasItemToEquip;
    }
    bool IsAvailable() override;

private:
    std::string _sceneName;
};

}  // namespace HelperSystem::Conditions
