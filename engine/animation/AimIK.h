#pragma once
// The aim-IK component: an AimIKSolver (bone chain, aimed transform, target) on a scene object.
#include "engine/animation/AimIKSolver.h"
#include "engine/animation/IKComponent.h"

namespace Engine {

class AimIK : public IKComponent {
public:
    IKSolver& Solver() override { return solver_; }
    AimIKSolver& GetSolver() { return solver_; }

private:
    AimIKSolver solver_;
};

}  // namespace Engine
