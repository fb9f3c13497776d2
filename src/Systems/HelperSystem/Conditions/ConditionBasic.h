#pragma once
// Holds in the named active scene, once the tutorial is complete, while the message was not shown,
// when every listed event was received (an empty list counts as received).
#include <string>
#include <vector>

#include "Systems/HelperSystem/AbstractHelperCondition.h"
#include "Systems/HelperSystem/Data/HelperEventType.h"

namespace HelperSystem::Conditions {

class ConditionBasic : public AbstractHelperCondition {
public:
    ConditionBasic(Data::MessageType message, std::string sceneName, std::vector<Data::HelperEventType> eventType);

    bool IsAvailable() override;
    const std::vector<Data::HelperEventType>& EventsType() const { return _eventsType; }

protected:
    std::string _sceneName;
    std::vector<Data::HelperEventType> _eventsType;
};

}  // namespace HelperSystem::Conditions
