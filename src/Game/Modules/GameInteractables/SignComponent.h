#pragma once
// A sign of the numbered trail (entity data). The next sign is the one numbered SignId + 1.
// - Time: seconds the drawn path from this sign stays visible (length / 10).
// - NavMeshPath: the path shown from this sign; none while no line is shown for it.
#include <cstdint>
#include <memory>

#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "engine/nav/NavMesh.h"

namespace Game::Interaction::GameInteractables {

class SignComponent : public Patterns::ECS::AbstractComponent {
public:
    std::int32_t SignId = 0;  // scene data
    float Time = 0.0f;
    std::shared_ptr<Engine::NavMeshPath> NavMeshPath;
};

}  // namespace Game::Interaction::GameInteractables
