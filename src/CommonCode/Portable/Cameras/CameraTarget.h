#pragma once
// Moves its camera smoothly to a point behind a followed object. Every frame with `_target`:
// p = the target's position, each axis held to [ClampRoot, ClampSize] when Clamp is set (ClampSize is
// the box's upper corner); NeedPosition = p + Offset; the own position moves by
// clamp01(frame time x LerpSpeed) toward NeedPosition - own forward x Hieght's value.
// SetFocus(p) sets NeedPosition's x and z; the next frame with a target overwrites them.
#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Cameras {

class CameraTarget : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> _target;
    Engine::Vector3 Offset;
    Patterns::RangedFloat::RangedFloatValue Hieght{0.0f, 1.0f, 1.0f};
    float LerpSpeed = 10.0f;
    bool Clamp = false;
    Engine::Vector3 ClampRoot{100.0f, 0.0f, 100.0f};
    Engine::Vector3 ClampSize{2800.0f, 10000.0f, 1800.0f};
    Engine::Vector3 NeedPosition{1150.0f, 1400.0f, 700.0f};

    void SetFocus(const Engine::Vector3& target);

    void OnCreate() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::Transform> _transform;
};

ENGINE_TYPE(CameraTarget, "Patterns.Portable.Cameras.CameraTarget");

}  // namespace Patterns::Portable::Cameras
