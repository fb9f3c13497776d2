#pragma once
// The limb-IK component: a LimbIKSolver (three bones and a target) on a scene object.
#include "engine/animation/IKComponent.h"
#include "engine/animation/LimbIKSolver.h"

namespace Engine {

class LimbIK : public IKComponent {
public:
    IKSolver& Solver() override { return solver_; }
    LimbIKSolver& GetSolver() { return solver_; }

private:
    LimbIKSolver solver_;
};

}  // namespace Engine
