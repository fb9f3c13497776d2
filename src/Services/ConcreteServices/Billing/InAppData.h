#pragma once
#include <utility>

#include "Services/ConcreteServices/Billing/InAppEntity.h"

namespace Services::ConcreteServices::Billing {

// The product's catalogue entry as reported with a purchase.
struct InAppData {
    InAppData() = default;
    explicit InAppData(Billing::InAppEntity inAppEntity) : InAppEntity(std::move(inAppEntity)) {}
    Billing::InAppEntity InAppEntity;
};

}  // namespace Services::ConcreteServices::Billing
