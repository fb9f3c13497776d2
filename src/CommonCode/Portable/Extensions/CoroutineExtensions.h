#pragma once
// Timed routines to run with Engine::StartRoutine on a host component.
#include <functional>

#include "engine/routines/Routine.h"

namespace Extensions {

class CoroutineExtensions {
public:
    // Waits one frame, then each frame calls func(elapsed / time) and adds the frame time, until
    // elapsed is no longer below time plus the current frame time. The first call passes 0; the last
    // may exceed 1 by up to one frame's share.
    static Engine::Routine CycledAction(float time, std::function<void(float)> func);
};

}  // namespace Extensions
