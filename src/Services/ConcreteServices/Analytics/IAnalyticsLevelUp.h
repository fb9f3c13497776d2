#pragma once
// Bus contract of a level reached. No message implements it yet.
#include "Architecture/EventManager/IEventData.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Analytics {

class IAnalyticsLevelUp : public virtual Architecture::EventManager::IEventData {
public:
    virtual int Level() const = 0;
};

ENGINE_INTERFACE(IAnalyticsLevelUp, "Services.ConcreteServices.Analytics.IAnalyticsLevelUp")
    .Implements<Architecture::EventManager::IEventData>();

}  // namespace Services::ConcreteServices::Analytics
