#pragma once
// Reading the registered members of a bus message as analytics parameter values.
#include <optional>

#include "Architecture/EventManager/IEventData.h"
#include "Services/ConcreteServices/Analytics/AnalyticsParam.h"
#include "engine/types/FieldInfo.h"

namespace Services::ConcreteServices::Analytics {

// The member's value: bools, integers, doubles and texts as they are, floats as the double of their
// shortest text, enums by member name, other kinds by their invariant text. None for an empty
// optional or a value without a text form (a record, a list, an object).
std::optional<AnalyticsParam::ValueType> ReadMemberValue(const Engine::FieldInfo& member,
                                                         const Architecture::EventManager::IEventData& message);

}  // namespace Services::ConcreteServices::Analytics
