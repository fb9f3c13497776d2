#pragma once
// The ads SDK's own routine host: the SDK places one on an object of the active scene when it is
// initialized on the main thread, and delivers nothing of its own through it in this stand-in. A scene
// load destroys it like any scene object unless the game keeps it across loads.
#include "engine/core/Component.h"
#include "engine/types/TypeRegistry.h"

namespace Platform {

class AdsSdkRoutineHost : public Engine::Component {
public:
    static constexpr const char* ObjectName = "AdsSdkRoutineHost";
};

ENGINE_TYPE(AdsSdkRoutineHost, "Platform.Ads.AdsSdkRoutineHost").Base<Engine::Component>();

}  // namespace Platform
