#pragma once
// A joining piece of a part and the local offset toward the neighbour it faces.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace Game::BuildSystem {

struct ObjectVector3Pair {
    Engine::Ref<Engine::SceneObject> first;
    Engine::Vector3 second;
};

}  // namespace Game::BuildSystem
