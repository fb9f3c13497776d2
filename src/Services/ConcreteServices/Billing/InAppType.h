#pragma once
// The kind of a store product; the number is handed to the store as its product type.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Billing {

enum class InAppType : std::int32_t { Consumable = 0, NonConsumable = 1 };
ENGINE_ENUM(InAppType, "Services.ConcreteServices.Billing.InAppType", Consumable, NonConsumable);

}  // namespace Services::ConcreteServices::Billing
