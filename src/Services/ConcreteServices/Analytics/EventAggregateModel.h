#pragma once
// One assembled analytics event: the messages that trigger it, and every message it reads (the
// triggers first, then the data messages not already among them).
#include <memory>
#include <string>
#include <vector>

#include "Services/ConcreteServices/Analytics/EventModel.h"

namespace Services::ConcreteServices::Analytics {

struct EventAggregateModel {
    std::vector<std::shared_ptr<const EventModel>> TriggerModels;
    std::vector<std::shared_ptr<const EventModel>> DataModels;
    std::string Name;
};

}  // namespace Services::ConcreteServices::Analytics
