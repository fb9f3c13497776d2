/*
 * Leads the player from sign to sign. OnEntityCreate hands an entity's sign to InitializeSign,
 * which binds the sign's read option to SignInteraction. That call computes a path to the
 * following sign, puts it on the shared line renderer and leaves the path and a countdown on the
 * sign just read. Run then works from those two fields alone: a non-null NavMeshPath marks a sign
 * as counting down, and clearing it ends the countdown.
 */
#include "Game/Modules/GameInteractables/SignSystem.h"

#include <algorithm>

#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Game/Modules/GameInteractables/TextInteraction.h"
#include "Architecture/EventManager/EventManager.h"
#include "Services/ConcreteServices/Analytics/CompleteAnalyticsEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction::GameInteractables {

using Patterns::ECS::GameEntity;

ENGINE_TYPE(SignSystem, "Game.Interaction.GameInteractables.SignSystem")
    .Base<Patterns::ECS::AbstractSystem>()
    .Field("_lineRenderer", &SignSystem::_lineRenderer);

void SignSystem::OnEntityCreate(GameEntity* entity) {
    if (entity) InitializeSign(entity->Get<SignComponent>());
}

void SignSystem::InitializeSign(SignComponent* sign) {
    if (!sign) return;
    // The option is looked up on the sign's own object, so a sign without a TextInteraction there
    // is left unbound and its path is never requested through a dialog.
    auto* option = sign->Owner()->GetComponent<TextInteraction>();
    if (!option) return;
    // The callback is stored in the option and may run much later, so it holds a Ref to the system
    // and resolves it on each call instead of keeping a bare this.
    option->SetAction(sign->Entity(), [system = Engine::Ref<SignSystem>(this)](GameEntity* entity) {
        if (auto* self = system.Get()) self->SignInteraction(entity);
    });
}

void SignSystem::SignInteraction(GameEntity* entity) {
    auto* sign = entity ? entity->Get<SignComponent>() : nullptr;
    if (!sign) return;
    using Services::ConcreteServices::Analytics::AnalyticsParam;
    using Services::ConcreteServices::Analytics::CompleteAnalyticsEvent;
    // Pushed before the search for the next sign, so reading the last sign of the trail is still
    // counted.
    if (auto* bus = Game::Core::Development::Systems::RootEventManager())
        bus->PushEvent(CompleteAnalyticsEvent("Story", {AnalyticsParam("SignOpen", sign->SignId)}));
    SignComponent* next = nullptr;
    for (SignComponent* candidate : signs)
        if (candidate->SignId == sign->SignId + 1) {
            next = candidate;
            break;
        }
    // Leaves before any state changes: a line drawn earlier for another sign stays up and keeps
    // its own countdown.
    if (!next) return;

    auto path = std::make_shared<Engine::NavMeshPath>();
    Engine::NavMesh::CalculatePath(sign->GetTransform().Position(), next->GetTransform().Position(),
                                   Engine::NavMesh::AllAreas, *path);
    // Measured between the path's corners, not between the snapped points of the line, so snapping
    // does not alter the display time.
    const float length = GetLength(*path);
    if (auto* line = _lineRenderer.Get()) {
        line->SetPositions(Expand(*path));
        line->SetEnabled(true);
        if (auto material = line->GetMaterial()) {
            material->SetFloat(TimerProperty, Engine::Time::GameTime());
            material->SetFloat(DividerProperty, length / LengthDivider);
        }
    } else {
        Engine::Debug::LogWarning("[SignSystem] No line renderer: the path is not drawn", this);
    }
    // The path is moved away here, so the length and the line points have to be taken from it
    // first. Both fields are set even without a line renderer, and Run then counts down as usual.
    sign->NavMeshPath = std::move(path);
    sign->Time = length / LengthDivider;
}

void SignSystem::Run() {
    const float dt = Engine::Time::Delta();
    for (SignComponent* sign : signs) {
        if (!sign->NavMeshPath) continue;
        sign->Time -= dt;
        // A Time of exactly 0 still counts as showing. A path 35 units long gets 3.5 seconds, and
        // its line goes off in the first frame that brings Time below 0.
        if (sign->Time >= 0.0f) continue;
        sign->NavMeshPath.reset();
        if (auto* line = _lineRenderer.Get()) line->SetEnabled(false);
    }
}

std::vector<Engine::Vector3> SignSystem::Expand(const Engine::NavMeshPath& path) {
    std::vector<Engine::Vector3> points;
    const auto& corners = path.Corners();
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Engine::Vector3 source = corners[i - 1];
        const Engine::Vector3 target = corners[i];
        const float d = Engine::Vector3::Distance(source, target);
        // The step is cast to int, so PointStep must stay at 1 or more: a smaller value would
        // become 0 and the loop would never end. With corners 5 apart, j is 0, 2 and 4, giving t =
        // 0, 0.4 and 0.8. Two corners at the same spot give d = 0, so the body is skipped and the
        // division by d is not reached.
        for (int j = 0; static_cast<float>(j) < d; j += static_cast<int>(PointStep)) {
            const float t = std::clamp(static_cast<float>(j) / d, 0.0f, 1.0f);
            Engine::Vector3 point = Engine::Vector3::Lerp(source, target, t);
            Engine::NavMeshHit hit;
            if (Engine::NavMesh::SamplePosition(point, hit, SnapDistance, Engine::NavMesh::AllAreas))
                point = hit.position;
            points.push_back(point);
        }
    }
    return points;
}

float SignSystem::GetLength(const Engine::NavMeshPath& path) {
    const auto& corners = path.Corners();
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Engine::Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

}  // namespace Game::Interaction::GameInteractables
