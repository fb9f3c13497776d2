#pragma once
// What readers of the catalogue see: the entry of a product and its updates.
#include <string>

#include "Services/ConcreteServices/Billing/InAppEntity.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Billing {

class IBillingServiceReader {
public:
    virtual ~IBillingServiceReader() = default;
    // Raised whenever a catalogue entry is written.
    virtual Engine::Event<InAppEntity>& OnUpdateEntity() = 0;
    // A copy of the entry; an id missing from the catalogue throws std::out_of_range
    // ("Product with id \"<id>\" not found").
    virtual InAppEntity GetInAppEntity(const std::string& key) const = 0;
};

ENGINE_INTERFACE(IBillingServiceReader, "Services.ConcreteServices.Billing.IBillingServiceReader");

}  // namespace Services::ConcreteServices::Billing
