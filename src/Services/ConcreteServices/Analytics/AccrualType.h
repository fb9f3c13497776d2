#pragma once
// Which way a currency changed.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Analytics {

enum class AccrualType : std::int32_t { Added = 0, Removed = 1 };

ENGINE_ENUM(AccrualType, "Services.ConcreteServices.Analytics.AccrualType", Added, Removed);

}  // namespace Services::ConcreteServices::Analytics
