#pragma once
// One placement in progress: the part being placed (the ghost), the aiming camera and the snapping
// choice of the last check. Every placement gets a new one.
#include <memory>
#include <optional>

#include "Game/Core/BuildSystem/Scriptable/CarcassDot.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace Game::BuildSystem {

class BuildObjectComponent;
class BuildRootObject;
class ConstructController;

class PlacingData {
public:
    PlacingData(ConstructController* controller, Engine::Transform* raycastRoot, BuildObjectComponent* buildObject);
    virtual ~PlacingData() = default;

    // The root and dot chosen for snapping are both set.
    bool IsConnected() const;
    // The placed part can found a matrix.
    bool CanBeRoot() const;

    float MaxLegth = 15.0f;
    Engine::Ref<ConstructController> Controller;
    Engine::Ref<Engine::Transform> RaycastRoot;
    Engine::Ref<BuildObjectComponent> BuildObject;
    Engine::Ref<BuildRootObject> ConnectionRoot;
    std::optional<SciptableObjects::Buildings::CarcassDot> ConnectionDot;
    Engine::Quaternion AdditiveRotation = Engine::Quaternion::Identity();
};

}  // namespace Game::BuildSystem
