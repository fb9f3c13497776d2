#pragma once
// Sends a navigation agent after a target: every frame, the navigation-mesh point nearest to the
// target within 10 units, on the areas of AreaMask(shift), becomes the agent's destination.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

namespace Tools::Placement {

class SimpleNavMeshController : public Engine::Component {
public:
    static constexpr float SampleDistance = 10.0f;

    void OnFrame() override;
    // 1 << (shift mod 32), the remainder taken into 0..31: -1 selects area 31 only.
    static int AreaMask(int shift);

    Engine::Ref<Engine::Transform> _targeTranform;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::NavMeshHit _navHit;
    int shift = -1;
};

}  // namespace Tools::Placement
