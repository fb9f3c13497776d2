/*
 * Carries an item id, an amount and a source text over the event bus as one message.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Architecture/EventManager/IEventData.h"
#include "engine/types/TypeRegistry.h"

namespace Olm::Brennick::CoreLogic::Common::Data {

struct SendRewardEvent : Architecture::EventManager::IEventData {
    SendRewardEvent() = default;
    // The first two parameters have the same type, so swapping id and amount still compiles; keep
    // the order at each call.
    SendRewardEvent(std::int32_t itemName, std::int32_t amount, std::string source)
        : ItemName(itemName), Amount(amount), Source(std::move(source)) {}
    std::int32_t ItemName = 0;  // an item id
    std::int32_t Amount = 0;
    std::string Source;
};

ENGINE_TYPE(SendRewardEvent, "Olm.Brennick.CoreLogic.Common.Data.SendRewardEvent")
    .Implements<Architecture::EventManager::IEventData>();

}  // namespace Olm::Brennick::CoreLogic::Common::Data
