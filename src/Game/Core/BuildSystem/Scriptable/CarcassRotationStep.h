#pragma once
// One rotation step for a kind of part: Euler angles in degrees; `RotationStep()` as a quaternion.
#include <string>
#include <vector>

#include "Game/Core/BuildSystem/BuildType.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace SciptableObjects::Buildings {

struct CarcassRotationStep {
    std::string Name;
    Game::BuildSystem::BuildType BuildType = Game::BuildSystem::BuildType::Null;
    Engine::Vector3 _rotationStep;

    Engine::Quaternion RotationStep() const { return Engine::Quaternion::Euler(_rotationStep); }
};

// The default list of a rotation asset: five `Foundation` steps without rotation.
std::vector<CarcassRotationStep> DefaultRotationSteps();

}  // namespace SciptableObjects::Buildings
