#pragma once
// Bus messages of the quest manager: a named trigger with a value, a notification counter change and
// a reward hand-out.
#include <cstdint>
#include <string>

#include "Architecture/EventManager/IEventData.h"
#include "engine/types/TypeRegistry.h"

namespace Olm::Brennick::CoreLogic::Common::Data {

struct AbstractTriggerEvent : Architecture::EventManager::IEventData {
    AbstractTriggerEvent() = default;
    AbstractTriggerEvent(std::string triggerName, std::string triggerValue)
        : TriggerName(std::move(triggerName)), TriggerValue(std::move(triggerValue)) {}
    std::string TriggerName;
    std::string TriggerValue;
};

ENGINE_TYPE(AbstractTriggerEvent, "Olm.Brennick.CoreLogic.Common.Data.AbstractTriggerEvent")
    .Implements<Architecture::EventManager::IEventData>();

}  // namespace Olm::Brennick::CoreLogic::Common::Data
