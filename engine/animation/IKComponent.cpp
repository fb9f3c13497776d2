/*
 * Runs the solver once per call, tallying owner-driven and after-frame solves separately.
 */
#include "engine/animation/IKComponent.h"

namespace Engine {

void IKComponent::UpdateSolverExternal() {
    ++externalUpdates_;
    Solver().Update();
}

// Calling both updates in one frame solves twice.
void IKComponent::OnAfterFrame() {
    ++selfUpdates_;
    Solver().Update();
}

}  // namespace Engine
