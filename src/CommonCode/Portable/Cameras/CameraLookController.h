#pragma once
// Turns its object by two named axes of the virtual input registry (touch-pad look): every frame the
// Euler angles grow by (-vertical, horizontal, 0) x Sensitivity x frame time, in degrees. The
// vertical look is not limited here (`_angleYLimit` is kept for the editor; the look rig's clamper
// limits the view).
#include <string>

#include "CommonCode/Patterns/RangedFloat/RangedFloat.h"
#include "engine/core/Component.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Cameras {

class CameraLookController : public Engine::Component {
public:
    std::string InputXAxis = "Horizontal";
    std::string InputYAxis = "Vertical";
    Patterns::RangedFloat::RangedFloat _angleYLimit{-60.0f, 60.0f};
    float Sensitivity = 3.0f;

    void OnFrame() override;
};

ENGINE_TYPE(CameraLookController, "Patterns.Portable.Cameras.CameraLookController");

}  // namespace Patterns::Portable::Cameras
