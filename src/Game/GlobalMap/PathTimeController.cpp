/*
 * Charges the running costs of a trip and estimates the cost of one not yet started. Activation
 * stores the boat and the drift speed; each update then reads the trip afresh from the manager and
 * applies it to the energy, the timer and the stored boat. The estimates take their boat as an
 * argument and share only `MinSpeed` with the trip.
 */
#include "Game/GlobalMap/PathTimeController.h"

#include <cmath>

#include "Game/Modules/GameInteractables/BoatComponent.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

Engine::Event<>& PathTimeController::OnTimeFinished() {
    static Engine::Event<> event;
    return event;
}

void PathTimeController::OnStart() {
    if (auto* timer = _timer.Get()) timer->SetActive(false);
}

// The manager must hold the trip before this call, since the agent's speed comes from it.
// Deactivating keeps `_boat` and `MinSpeed`, so later drift estimates still use the last boat's
// push power.
void PathTimeController::SetActive(bool state, BoatComponent* boat) {
    if (state) {
        _boat = boat;
        PathManager* manager = Entity();
        const PathData* data = manager ? manager->Data() : nullptr;
        if (boat) {
            if (auto* agent = boat->_agent.Get(); agent && data) agent->SetSpeed(data->Speed());
            MinSpeed = boat->PushPower;
        }
    }
    if (auto* timer = _timer.Get()) timer->SetActive(state);
    UpdateController();
}

void PathTimeController::UpdateController() {
    PathManager* manager = Entity();
    const PathData* data = manager ? manager->Data() : nullptr;
    if (!data) return;
    const float step = Engine::Time::Delta();
    // Drifting costs no energy. When paddling, 50 frames of 0.02 s take 1 energy.
    if (!data->IsDrift)
        if (SerializedMetric* energy = Energy()) energy->SetValue(energy->Value() - step);
    if (auto* timer = _timer.Get()) timer->UpdateTimer(data->CurrentTime());
    if (BoatComponent* boat = _boat.Get()) {
        const Engine::NavMeshAgent* agent = boat->_agent.Get();
        // Wear follows the velocity the agent wants, not the distance the boat really covered: 5
        // units a second over a 0.02 s frame takes 0.1 durability. Without an agent there is no
        // wear.
        const float speed = agent ? agent->DesiredVelocity().Magnitude() : 0.0f;
        boat->_durability.SetValue(boat->_durability.Value() - speed * step);
    }
}

float PathTimeController::CalculateEnergyToPoint(BoatComponent* boat, const Engine::Vector3& point) const {
    if (!boat) return -1.0f;
    return Engine::Vector3::Distance(boat->GetTransform().Position(), point) / PathManager::EnergyDistance;
}

float PathTimeController::CalculateDriftSecondsToPoint(BoatComponent* boat, const Engine::Vector3& point) const {
    if (!boat) return -1.0f;
    // With a `MinSpeed` of 3, a point 300 units away gives 100 seconds.
    return Engine::Vector3::Distance(boat->GetTransform().Position(), point) / MinSpeed;
}

ENGINE_TYPE(PathTimeController, "Game.GlobalMap.PathTimeController")
    .Base<Patterns::Modularity::SerializableMonoModule>();

}  // namespace Game::GlobalMap
