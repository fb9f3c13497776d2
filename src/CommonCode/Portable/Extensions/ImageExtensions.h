#pragma once
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"

namespace Extensions {

class ImageExtensions {
public:
    // Each frame while elapsed < time and the image exists: elapsed += frame time, then
    // fill += (value - fill) * clamp01(elapsed). The factor is elapsed seconds (not elapsed / time),
    // so from the first second on each step lands on the value.
    static Engine::Routine DelayedFill(Engine::Ref<Engine::Image> image, float value, float time);
};

}  // namespace Extensions
