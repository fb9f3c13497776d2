/*
 * Holds the detail levels and hour of the scene's sky behind range checks. The setters log an
 * error and keep the old value when the new one is out of range, so the stored fields stay valid
 * from their defaults onward.
 */
#include "engine/render/SkyTimeOfDay.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"

namespace Engine {

namespace {
void SetQuality(int& field, int quality, const char* what, const Object* context) {
    if (quality < SkyTimeOfDay::MinQuality || quality > SkyTimeOfDay::MaxQuality) {
        Debug::LogError(std::string("[Sky] ") + what + " quality " + std::to_string(quality) + " is outside 0..2",
                        context);
        return;
    }
    field = quality;
}
}  // namespace

SkyTimeOfDay* SkyTimeOfDay::Instance() {
    // Without a current runtime there are no scenes to search, so the answer is null.
    return Runtime::HasCurrent() ? Runtime::Current().FindObjectOfType<SkyTimeOfDay>() : nullptr;
}

void SkyTimeOfDay::SetCloudQuality(int quality) { SetQuality(cloudQuality_, quality, "cloud", this); }
void SkyTimeOfDay::SetMeshQuality(int quality) { SetQuality(meshQuality_, quality, "mesh", this); }

void SkyTimeOfDay::SetHour(float hour) {
    // The range test is negated so that NaN, which fails both comparisons, is refused too.
    if (!(hour >= 0.0f && hour <= 24.0f)) {
        Debug::LogError("[Sky] hour " + Invariant::FormatFloat(hour) + " is outside 0..24", this);
        return;
    }
    hour_ = hour;
}

}  // namespace Engine
