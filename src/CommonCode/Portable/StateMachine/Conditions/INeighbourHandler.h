#pragma once
// What the `IsNeighbourExist` condition reads of its owner: the transforms of its neighbours.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Portable::StateMachine::Conditions {

class INeighbourHandler {
public:
    virtual ~INeighbourHandler() = default;
    virtual const std::vector<Engine::Ref<Engine::Transform>>& Neighbour() const = 0;
};

}  // namespace Portable::StateMachine::Conditions
