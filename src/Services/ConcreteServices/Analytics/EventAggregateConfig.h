#pragma once
// One aggregation row: the analytics event Name, the comma-separated outside type names of the bus
// messages that trigger it (TriggerIds) and of those whose latest values it carries (DataIds, may be
// empty). Nothing is trimmed: a blank after a comma is part of the next name.
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Analytics {

struct EventAggregateConfig {
    std::string Name;
    std::string TriggerIds;
    std::string DataIds;
};

ENGINE_TYPE(EventAggregateConfig, "Services.ConcreteServices.Analytics.EventAggregateConfig")
    .Field("Name", &EventAggregateConfig::Name)
    .Field("TriggerIds", &EventAggregateConfig::TriggerIds)
    .Field("DataIds", &EventAggregateConfig::DataIds);

}  // namespace Services::ConcreteServices::Analytics
