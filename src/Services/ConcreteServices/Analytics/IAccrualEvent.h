/*
 * Declares a bus message interface made up only of const getters, so a receiver can read a
 * currency change but not alter it through this type, and registers it as an IEventData.
 */
#pragma once
// Bus contract of a currency change (CustomAnalyticsController forwards it as a currency accrual).
#include <cstdint>
#include <string>

#include "Architecture/EventManager/IEventData.h"
#include "Services/ConcreteServices/Analytics/AccrualType.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Analytics {

class IAccrualEvent : public virtual Architecture::EventManager::IEventData {
public:
    virtual std::string Name() const = 0;
    virtual std::int64_t DeltaValue() const = 0;
    // The enum is written with its namespace because, inside the class, the plain name AccrualType
    // means this method.
    virtual Analytics::AccrualType AccrualType() const = 0;
    virtual std::string Source() const = 0;
    virtual std::int64_t CurrentValue() const = 0;
};

ENGINE_INTERFACE(IAccrualEvent, "Services.ConcreteServices.Analytics.IAccrualEvent")
    .Implements<Architecture::EventManager::IEventData>();

}  // namespace Services::ConcreteServices::Analytics
