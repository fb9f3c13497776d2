#pragma once
#include "Architecture/EventManager/IEventData.h"
#include "engine/types/TypeRegistry.h"

namespace Services::Core {

// Pushed by the final marker service: every service before it is ready.
struct ServicesInitializedEvent : Architecture::EventManager::IEventData {};

ENGINE_TYPE(ServicesInitializedEvent, "Services.Core.ServicesInitializedEvent")
    .Implements<Architecture::EventManager::IEventData>();

}  // namespace Services::Core
