#pragma once
#include "engine/types/TypeRegistry.h"

namespace Services::Core {

// Pushed by the final marker service: every service before it is ready.
struct ServicesInitializedEvent {};

ENGINE_TYPE(ServicesInitializedEvent, "Services.Core.ServicesInitializedEvent");

}  // namespace Services::Core
