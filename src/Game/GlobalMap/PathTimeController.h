#pragma once
// The clock side of a trip (a logic component of `PathManager`): energy, the trip timer and the
// boat's wear.
//
// - `MinSpeed`: the drift speed, 1 until a trip is activated, then the activated boat's `PushPower`;
//   `MaxSpeed`: the paddling speed, 100.
// - `SetActive(state, boat)`: activating takes the boat, gives its agent the trip's speed and takes the
//   drift speed from it; either way the timer is shown or hidden and one update runs.
// - `UpdateController()`: with a trip: a paddling trip takes the frame time from the energy metric
//   (1 a second); the timer shows the time still to go; the boat loses |agent's desired velocity| ×
//   frame time of durability.
// - `CalculateEnergyToPoint(boat, p)`: distance / 100; `CalculateDriftSecondsToPoint(boat, p)`:
//   distance / `MinSpeed`; both -1 without a boat.
// - First frame: the timer is hidden. `OnTimeFinished` is never raised.
#include <memory>

#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "CommonCode/Scriptable/Metrics/SerializedMetric.h"
#include "Game/GlobalMap/PathManager.h"
#include "Game/GlobalMap/PathUIController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"

namespace Game::GlobalMap {

class PathTimeController : public Patterns::Modularity::LogicComponent<PathManager> {
public:
    using BoatComponent = Game::Interaction::GameInteractables::BoatComponent;

    static Engine::Event<>& OnTimeFinished();

    // Scene data: the player's energy and the trip timer.
    std::shared_ptr<SerializedMetric> _energy;
    Engine::Ref<PathUIController> _timer;
    float MinSpeed = 1.0f;
    float MaxSpeed = 100.0f;

    BoatComponent* Boat() const { return _boat.Get(); }
    // The energy metric, or none when the scene wired none.
    SerializedMetric* Energy() const { return _energy.get(); }

    void SetActive(bool state, BoatComponent* boat);
    void UpdateController();
    float CalculateEnergyToPoint(BoatComponent* boat, const Engine::Vector3& point) const;
    float CalculateDriftSecondsToPoint(BoatComponent* boat, const Engine::Vector3& point) const;

    void OnStart() override;

private:
    Engine::Ref<BoatComponent> _boat;
};

}  // namespace Game::GlobalMap
