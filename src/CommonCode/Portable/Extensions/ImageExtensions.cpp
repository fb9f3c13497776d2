/*
 * Eases an image's fill toward a value, frame by frame.
 */
#include "CommonCode/Portable/Extensions/ImageExtensions.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Extensions {

Engine::Routine ImageExtensions::DelayedFill(Engine::Ref<Engine::Image> image, float value, float time) {
    float elapsed = 0.0f;
    while (elapsed < time && image) {
        elapsed += Engine::Time::Delta();
        const float fill = image->FillAmount();
        // From fill 0 to value 1 with 0.5-second frames, the steps give 0.5, then 1.
        image->SetFillAmount(fill + (value - fill) * Engine::Mathf::Clamp01(elapsed));
        co_await Engine::NextFrame{};
    }
}

}  // namespace Extensions
