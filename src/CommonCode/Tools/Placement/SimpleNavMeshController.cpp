/*
 * Looks up a reachable point near the target each frame and passes it to the agent; when none is
 * found, no new destination is set.
 */
#include "CommonCode/Tools/Placement/SimpleNavMeshController.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Placement {

ENGINE_TYPE(SimpleNavMeshController, "Tools.Placement.SimpleNavMeshController");

int SimpleNavMeshController::AreaMask(int value) {
    // The % operator keeps the sign of its left operand: -1 gives -1, then 31 after adding 32,
    // while 33 gives 1.
    const int bit = ((value % 32) + 32) % 32;
    return static_cast<int>(1u << static_cast<unsigned>(bit));
}

void SimpleNavMeshController::OnFrame() {
    Engine::NavMeshAgent* agent = _agent.Get();
    const Engine::Transform* target = _targeTranform.Get();
    if (!agent || !target) return;
    if (Engine::NavMesh::SamplePosition(target->Position(), _navHit, SampleDistance, AreaMask(shift)))
        agent->SetDestination(_navHit.position);
}

}  // namespace Tools::Placement
