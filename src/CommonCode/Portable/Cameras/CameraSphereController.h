#pragma once
// Keeps its object on a sphere of Radius about `_target`: every frame the direction from the target
// to the object (measured in the target's axes) is kept and the distance set to Radius, the sphere
// turning with the target. An object at the target's centre (|d| <= 1e-5) is put on it. Nothing
// happens without a target.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Cameras {

class CameraSphereController : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> _target;
    float Radius = 3.0f;

    void OnFrame() override;
};

ENGINE_TYPE(CameraSphereController, "Patterns.Portable.Cameras.CameraSphereController");

}  // namespace Patterns::Portable::Cameras
