/*
 * Holds the one write path that the accumulating calls share.
 */
#include "CommonCode/Portable/Achievements/EventProcessor.h"

#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Achievements {

ENGINE_TYPE(EventProcessor, "Patterns.Portable.Achievements.EventProcessor");

void EventProcessor::SetData(float value) {
    if (value == _data) return;
    // Stored before the raise, so a listener reading Data() already sees the new value.
    _data = value;
    OnProcessed.Invoke(value);
}

}  // namespace Patterns::Portable::Achievements
