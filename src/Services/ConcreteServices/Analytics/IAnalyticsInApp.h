#pragma once
// Bus contract of an in-game purchase paid in game resources. No message implements it yet.
#include <map>
#include <string>

#include "Architecture/EventManager/IEventData.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Analytics {

class IAnalyticsInApp : public virtual Architecture::EventManager::IEventData {
public:
    virtual std::string PurchaseId() const = 0;
    virtual std::string PurchaseType() const = 0;
    virtual int PurchaseAmount() const = 0;
    virtual std::map<std::string, int> Currencies() const = 0;
};

ENGINE_INTERFACE(IAnalyticsInApp, "Services.ConcreteServices.Analytics.IAnalyticsInApp")
    .Implements<Architecture::EventManager::IEventData>();

}  // namespace Services::ConcreteServices::Analytics
