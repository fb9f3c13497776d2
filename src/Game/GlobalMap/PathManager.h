#pragma once
// Boat travel's hub on the map scene: the selection the map hands over, the trip in progress, its
// route computation, and the energy refill. A `ComponentsManager` whose logic components are the
// time, visual and save controllers and the island panel.
//
// - `SetIslandData(island, point)`: stores the selection and shows the panel for it (none hides it).
// - `EnergyValue()`: straight distance from the current boat to the selected point / 100;
//   `DriftTime()`: the same distance / the drift speed; `SwimTime()`: `DriftTime()` / 100. Without a
//   current boat: -1, -1 and -0.01.
// - `SwimToActive(drift)`: a trip from the player's body to the selected island's nearest arrival
//   point. Without a selection or a player it logs an error and starts nothing.
// - `Initialize(start, end, drift, island)`: the target is k = (x + y extents of the island's bounds)
//   / 10 back from `end` toward `start`, at the start's height; then the route computation (one at a
//   time, once per frame; a new one stops the old) builds the trip from the boat agent's corners.
// - `Initialize(data, boat)`: activates the trip (none deactivates): the time and visual controllers
//   take the boat and show or hide the timer and the line.
// - Every frame: no current boat drops the trip silently; else the visual step (the boat placed at
//   `EvaluetePosition(Progress)`), the time step (energy, timer, durability), and `Finish()` once
//   `Progress` is above 1.
// - `Finish()`: logged, `OnTravelFinished`, deactivation, "PATH_MANAGER" deleted, line hidden.
// - `TryToRestoreEnergy()`: with at least `teleportCost` coins of "HARD": spends them, energy to its
//   maximum and a paddling trip. `WatchAds()`: the rewarded placement "Android_Rewarded"; a success
//   adds 25 energy and starts nothing.
#include <memory>

#include "CommonCode/Patterns/Modularity/ComponentsManager.h"
#include "CommonCode/Scriptable/Metrics/SerializedMetric.h"
#include "Game/GlobalMap/IslandData.h"
#include "Game/GlobalMap/PathData.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/tasks/Task.h"

namespace Game::Interaction::GameInteractables {
class BoatComponent;
}

namespace Game::GlobalMap {

class BoatManager;
class InfoPanelUIController;
class IslandInfo;
class PathSaveController;
class PathTimeController;
class PathVisualController;

class PathManager : public Patterns::Modularity::ComponentsManager {
public:
    using BoatComponent = Game::Interaction::GameInteractables::BoatComponent;
    using ComponentsManager::Initialize;

    static constexpr const char* SaveKey = "PATH_MANAGER";
    static constexpr const char* RewardedPlacement = "Android_Rewarded";
    static constexpr float AdsEnergy = 25.0f;
    static constexpr float EnergyDistance = 100.0f;
    static constexpr float SampleDistance = 10000.0f;

    static Engine::Event<const IslandData&>& OnTravelStarted();
    static Engine::Event<const IslandData&>& OnTravelFinished();

    // Scene data.
    int teleportCost = 20;
    Engine::Ref<InfoPanelUIController> _infoPanel;

    PathData* Data() const { return _data.get(); }
    const std::shared_ptr<PathData>& DataRecord() const { return _data; }
    void SetData(std::shared_ptr<PathData> data) { _data = std::move(data); }
    IslandInfo* Info() const;
    void SetInfo(IslandInfo* island);
    const Engine::Vector3& HitPoint() const { return _hitPoint; }
    Game::GlobalMap::BoatManager* BoatManager() const;
    // The current boat of the map's boat manager, or none.
    BoatComponent* CurrentBoat() const;
    PathTimeController* TimeController();
    PathVisualController* VisualController();
    PathSaveController* SaveController();
    InfoPanelUIController* InfoPanel() const;
    // A route computation is running.
    bool IsCalculating() const { return _calculation.IsRunning(); }

    void SetIslandData(IslandInfo* island, const Engine::Vector3& point);
    bool IsActive() const;
    float EnergyValue();
    float DriftTime();
    float SwimTime();

    void SwimToActive(bool drift);
    void Initialize(const Engine::Vector3& start, const Engine::Vector3& end, bool drift, IslandInfo* island);
    void Initialize(std::shared_ptr<PathData> data, BoatComponent* boat);
    void Finish();
    void TryToRestoreEnergy();
    void WatchAds();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    Engine::Routine CalculatePath(Engine::Vector3 target, Engine::Ref<IslandInfo> island, bool drift, float lowSpeed,
                                  float highSpeed);
    static Engine::Task<> RequestRewarded(std::shared_ptr<SerializedMetric> energy);

    std::shared_ptr<PathData> _data;
    Engine::Ref<IslandInfo> _info;
    Engine::Vector3 _hitPoint;
    Engine::RoutineHandle _calculation;
    Engine::EventToken timeFinishedToken_;
};

}  // namespace Game::GlobalMap
