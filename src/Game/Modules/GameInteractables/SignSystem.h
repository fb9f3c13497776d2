#pragma once
// The trail of signs: binds each sign's "Read" option and, when a read dialog is closed, draws the
// walkable path to the next sign with the one line renderer for a while.
//
// - `signs`: every live SignComponent, followed from the system's construction on (the entities of a
//   scene are announced before the runner initializes its systems).
// - OnEntityCreate(entity): InitializeSign with its SignComponent: the TextInteraction on the sign's
//   object is bound to the entity and to SignInteraction.
// - SignInteraction(entity): the analytics event "Story" {"SignOpen": SignId} on the root's bus; the
//   first sign numbered SignId + 1 (none: nothing is drawn); the navigation path between them over
//   all areas; the line gets Expand(path), is enabled, its material's "_Timer" = the game time and
//   "_Divider" = length / 10; the sign keeps the path and Time = length / 10 seconds.
// - Run() (every frame): each sign showing a path counts its Time down by the frame delta; below 0
//   its path is cleared and the line disabled. There is one line: a sign read later replaces the
//   line, and the earlier sign's timer still hides it when it runs out.
// - Expand(path): for each pair of consecutive corners at distance d, the points at j / d of the way
//   for j = 0, 2, 4, ... < d, each snapped to the nearest mesh point within 10 units (kept as it is
//   when there is none); the last corner is not produced. GetLength(path): the sum of the corner
//   distances. Fewer than two corners: no point, length 0.
#include <memory>
#include <vector>

#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "CommonCode/Patterns/ECS/ComponentCollection.h"
#include "Game/Modules/GameInteractables/SignComponent.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Renderer.h"

namespace Game::Interaction::GameInteractables {

class SignSystem : public Patterns::ECS::AbstractSystem {
public:
    static constexpr float PointStep = 2.0f;
    static constexpr float SnapDistance = 10.0f;
    // Units of path per second of line, and per unit of the shader's divider.
    static constexpr float LengthDivider = 10.0f;
    static constexpr const char* TimerProperty = "_Timer";
    static constexpr const char* DividerProperty = "_Divider";

    // Scene data.
    Engine::Ref<Engine::LineRenderer> _lineRenderer;

    void OnEntityCreate(Patterns::ECS::GameEntity* entity) override;
    void Run() override;

    void InitializeSign(SignComponent* sign);
    void SignInteraction(Patterns::ECS::GameEntity* entity);

    static std::vector<Engine::Vector3> Expand(const Engine::NavMeshPath& path);
    static float GetLength(const Engine::NavMeshPath& path);

    const Patterns::ECS::ComponentCollection<SignComponent>& Signs() const { return signs; }

private:
    Patterns::ECS::ComponentCollection<SignComponent> signs;
};

}  // namespace Game::Interaction::GameInteractables
