/*
 * Defines the four states a service can report and hands their names to the engine's enum
 * registration.
 */
#pragma once
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Services::Core {

enum class ServiceState : std::int32_t { NotInitialized = 0, Initialization = 1, Success = 2, Failed = 3 };

ENGINE_ENUM(ServiceState, "Services.Core.ServiceState", NotInitialized, Initialization, Success, Failed);

}  // namespace Services::Core
