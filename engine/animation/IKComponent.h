#pragma once
// Base of the IK components (AimIK, LimbIK): a solver on a scene object. While the component is
// enabled it runs itself, one solve per frame in the after-frame pass. An owner that drives the pose
// in a fixed order switches the component off (SetEnabled(false)) and calls UpdateSolverExternal(),
// or Solver().Update() for an on-demand solve, itself.
#include "engine/animation/IKSolver.h"
#include "engine/core/Component.h"

namespace Engine {

class IKComponent : public Component {
public:
    virtual IKSolver& Solver() = 0;
    const IKSolver& Solver() const { return const_cast<IKComponent*>(this)->Solver(); }

    // The update an owner makes once a frame in place of the component's own.
    void UpdateSolverExternal();
    int ExternalUpdateCount() const { return externalUpdates_; }
    // Solves made by the component's own after-frame hook.
    int SelfUpdateCount() const { return selfUpdates_; }

    void OnAfterFrame() override;

private:
    int externalUpdates_ = 0;
    int selfUpdates_ = 0;
};

}  // namespace Engine
