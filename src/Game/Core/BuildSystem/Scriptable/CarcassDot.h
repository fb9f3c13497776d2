#pragma once
// A connection point of a root part's carcass: where a part of `BuildType` attaches. `WorldLocalDelta`
// is its offset from the carcass transform in the root's local axes and scale; `MatrixLocalDelta` the
// attached part's cell relative to the root's first cell (whole cells, not zero on every axis).
#include <string>

#include "Game/Core/BuildSystem/BuildType.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace SciptableObjects::Buildings {

struct CarcassDot {
    std::string Name;
    Engine::Vector3 WorldLocalDelta;
    Engine::Quaternion WorldLocalRotation = Engine::Quaternion::Identity();
    Engine::Vector3 MatrixLocalDelta;
    Game::BuildSystem::BuildType BuildType = Game::BuildSystem::BuildType::Null;
};

}  // namespace SciptableObjects::Buildings
