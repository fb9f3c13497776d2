#pragma once
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Billing {

// Declared with the purchase records; the purchase flow does not use it.
enum class PurchaseState : std::int32_t { None = 0, Canceled = 1, Refunded = 2 };
ENGINE_ENUM(PurchaseState, "Services.ConcreteServices.Billing.PurchaseState", None, Canceled, Refunded);

}  // namespace Services::ConcreteServices::Billing
