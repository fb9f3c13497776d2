#pragma once
// Bus contract of a real-money payment (the store's success event carries it).
#include <string>

#include "Architecture/EventManager/IEventData.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Analytics {

class IAnalyticsPayment : public virtual Architecture::EventManager::IEventData {
public:
    virtual std::string PaymentId() const = 0;
    virtual float InAppPrice() const = 0;
    virtual std::string InAppName() const = 0;
    virtual std::string InAppCurrencyISOCode() const = 0;
};

ENGINE_INTERFACE(IAnalyticsPayment, "Services.ConcreteServices.Analytics.IAnalyticsPayment")
    .Implements<Architecture::EventManager::IEventData>();

}  // namespace Services::ConcreteServices::Analytics
