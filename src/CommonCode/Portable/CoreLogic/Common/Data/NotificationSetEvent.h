/*
 * Carries a type text and an integer value over the event bus as one message.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Architecture/EventManager/IEventData.h"
#include "engine/types/TypeRegistry.h"

namespace Olm::Brennick::CoreLogic::Common::Data {

struct NotificationSetEvent : Architecture::EventManager::IEventData {
    NotificationSetEvent() = default;
    // The text is taken by value and moved into place, so passing a temporary costs no copy.
    NotificationSetEvent(std::string type, std::int32_t newValue) : Type(std::move(type)), Value(newValue) {}
    std::string Type;
    std::int32_t Value = 0;
};

ENGINE_TYPE(NotificationSetEvent, "Olm.Brennick.CoreLogic.Common.Data.NotificationSetEvent")
    .Implements<Architecture::EventManager::IEventData>();

}  // namespace Olm::Brennick::CoreLogic::Common::Data
