#pragma once
// The game's own mark of a bus message that also counts as an analytics event. No analytics sender
// listens to it by this type.
#include "engine/types/TypeRegistry.h"

namespace Wrappers::Analytics {

class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;
};

ENGINE_INTERFACE(IAnalyticsEvent, "Wrappers.Analytics.IAnalyticsEvent");

}  // namespace Wrappers::Analytics
