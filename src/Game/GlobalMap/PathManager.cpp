/*
 * Runs a boat trip from selection to arrival. SetIslandData stores the island and hit point;
 * SwimToActive picks a landing point and calls the first Initialize, which starts the
 * CalculatePath routine. When the navigation path is ready, the routine fills a PathData and hands
 * it to the second Initialize, which activates the time and visual controllers. OnFrame then
 * updates them until the trip's share passes 1 or the time controller's event fires, and Finish
 * clears up. A null _data means that there is no trip.
 */
#include "Game/GlobalMap/PathManager.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/GlobalMap/BoatManager.h"
#include "Game/GlobalMap/InfoPanelUIController.h"
#include "Game/GlobalMap/IslandInfo.h"
#include "Game/GlobalMap/PathSaveController.h"
#include "Game/GlobalMap/PathTimeController.h"
#include "Game/GlobalMap/PathVisualController.h"
#include "Game/Modules/GameInteractables/BoatComponent.h"
#include "Services/ConcreteServices/Advertisement/AdvertisementManager.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"
#include "Systems/TimeManager/TimeManager.h"
#include "Systems/Wallet/WalletsManager.h"
#include "engine/log/Debug.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

using Engine::Vector3;

Engine::Event<const IslandData&>& PathManager::OnTravelStarted() {
    static Engine::Event<const IslandData&> event;
    return event;
}

Engine::Event<const IslandData&>& PathManager::OnTravelFinished() {
    static Engine::Event<const IslandData&> event;
    return event;
}

IslandInfo* PathManager::Info() const { return _info.Get(); }

void PathManager::SetInfo(IslandInfo* island) { _info = island; }

InfoPanelUIController* PathManager::InfoPanel() const { return _infoPanel.Get(); }

Game::GlobalMap::BoatManager* PathManager::BoatManager() const { return Game::GlobalMap::BoatManager::Instance(); }

PathManager::BoatComponent* PathManager::CurrentBoat() const {
    Game::GlobalMap::BoatManager* boats = BoatManager();
    return boats ? boats->BoatController() : nullptr;
}

PathTimeController* PathManager::TimeController() { return Get<PathTimeController>(); }
PathVisualController* PathManager::VisualController() { return Get<PathVisualController>(); }
PathSaveController* PathManager::SaveController() { return Get<PathSaveController>(); }

// The base class is set up before modules are added. FirstOrCreate is asked for each controller,
// while the panel is an existing object that is merely added and starts with no island.
void PathManager::OnCreate() {
    ComponentsManager::OnCreate();
    FirstOrCreate<PathTimeController>();
    FirstOrCreate<PathVisualController>();
    FirstOrCreate<PathSaveController>();
    if (InfoPanelUIController* panel = InfoPanel()) {
        AddModule(panel);
        panel->SetInfo(nullptr);
    }
}

void PathManager::OnEnable() {
    // The event is reached through the class, not through this manager's own controller, so the
    // token is kept for OnDisable to remove exactly this handler.
    timeFinishedToken_ = PathTimeController::OnTimeFinished().Add(this, &PathManager::Finish);
}

void PathManager::OnDisable() { PathTimeController::OnTimeFinished().Remove(timeFinishedToken_); }

// The hit point serves the energy and time estimates only; the trip itself goes to the landing
// point that GetDestination picks.
void PathManager::SetIslandData(IslandInfo* island, const Vector3& point) {
    _info = island;
    _hitPoint = point;
    if (InfoPanelUIController* panel = InfoPanel()) panel->SetInfo(island);
}

bool PathManager::IsActive() const {
    const InfoPanelUIController* panel = InfoPanel();
    return panel && panel->IsActive();
}

float PathManager::EnergyValue() {
    PathTimeController* time = TimeController();
    BoatComponent* boat = CurrentBoat();
    // Without a time controller the estimate falls back to the straight distance in units of
    // EnergyDistance; with no boat either, -1 stands for "unknown".
    if (!time) return boat ? Vector3::Distance(boat->GetTransform().Position(), _hitPoint) / EnergyDistance : -1.0f;
    return time->CalculateEnergyToPoint(boat, _hitPoint);
}

float PathManager::DriftTime() {
    PathTimeController* time = TimeController();
    if (!time) return -1.0f;
    return time->CalculateDriftSecondsToPoint(CurrentBoat(), _hitPoint);
}

// 600 s of drifting become 6 s. The "unknown" answer -1 turns into -0.01 here, so callers should
// test for a negative value, not for -1.
float PathManager::SwimTime() { return DriftTime() / 100.0f; }

void PathManager::SwimToActive(bool drift) {
    IslandInfo* island = Info();
    Engine::Transform* body = Game::Player::PlayerObject::Body();
    if (!island || !body) {
        Engine::Debug::LogError(
            std::string("[PathManager] SwimToActive: ") + (island ? "no player" : "no island selected"), this);
        return;
    }
    // The player's body, not the boat, decides which landing point is nearest.
    const Vector3 start = body->Position();
    Initialize(start, island->GetDestination(start), drift, island);
}

void PathManager::Initialize(const Vector3& start, const Vector3& end, bool drift, IslandInfo* island) {
    if (!CurrentBoat()) {
        Engine::Debug::LogError("!BoatManager.Instance BoatController", this);
        return;
    }
    Engine::Debug::Log("[PathManager] Initialize;", this);
    // Height is left out, so the direction from the end back to the start is purely horizontal.
    // When both lie on the same spot it stays zero and the target is not shifted.
    Vector3 d(start.x - end.x, 0.0f, start.z - end.z);
    d = d.Magnitude() > 0.00001f ? d.Normalized() : Vector3();
    float k = 0.0f;
    if (island) {
        const Engine::Bounds bounds = island->Bounds();
        k = (bounds.extents.x + bounds.extents.y) / 10.0f;
    }
    // Pulls the target back towards the start by an amount that grows with the island's size: from
    // x = 0 to x = 100 with k = 5, the boat aims at x = 95. The start's height is kept.
    const Vector3 target(end.x + d.x * k, start.y, end.z + d.z * k);
    // Only one calculation may be pending; an older one left running could finish later and
    // replace the newer trip.
    Engine::StopRoutine(_calculation);
    PathTimeController* time = TimeController();
    const float lowSpeed = time ? time->MinSpeed : 1.0f;
    const float highSpeed = time ? time->MaxSpeed : 100.0f;
    // The island travels as a Ref because it may be gone by the time the routine resumes.
    _calculation =
        Engine::StartRoutine(this, CalculatePath(target, Engine::Ref<IslandInfo>(island), drift, lowSpeed, highSpeed));
}

Engine::Routine PathManager::CalculatePath(Vector3 target, Engine::Ref<IslandInfo> island, bool drift, float lowSpeed,
                                           float highSpeed) {
    Engine::Ref<BoatComponent> boat(CurrentBoat());
    Engine::NavMeshAgent* agent = boat ? boat->_agent.Get() : nullptr;
    // The path calls below need an enabled agent that stands on the navigation mesh, so the
    // routine gives up before touching it.
    if (!agent || !agent->IsActiveAndEnabled() || !agent->IsOnNavMesh()) {
        Engine::Debug::LogError("[PathManager] Path cant be found. !isOnNavMesh !isActiveAndEnabled ", this);
        co_return;
    }
    // Clears the previous route, so that its corners are not taken for the new one by the waits
    // below.
    agent->ResetPath();
    Engine::NavMeshHit hit;
    // The shifted target need not lie on navigable water; this looks for the nearest point allowed
    // by the boating mask within SampleDistance.
    if (!Engine::NavMesh::SamplePosition(target, hit, SampleDistance, BoatComponent::BoatingMask)) {
        Engine::Debug::LogError("[BoatController] Sample Position Not Found", this);
        Engine::Debug::LogError("[PathManager] -> Cant Find Path To: " + target.ToString(), this);
        co_return;
    }
    if (!agent->SetDestination(hit.position)) {
        Engine::Debug::LogError("[PathManager] -> Cant find path.", this);
        co_return;
    }
    // The boat (and its agent) may go while the routine waits: looked up again after every wait.
    auto liveAgent = [&boat]() -> Engine::NavMeshAgent* {
        BoatComponent* b = boat.Get();
        return b ? b->_agent.Get() : nullptr;
    };
    // A lost boat makes liveAgent return null, which ends this loop and the next; the check after
    // both handles it once.
    while ((agent = liveAgent()) && agent->PathPending()) {
        Engine::Debug::Log("[PathManager] -> PathPending...", this);
        co_await Engine::NextFrame{};
    }
    // A route needs at least a start and an end. The destination is requested anew each frame
    // until corners arrive, the agent goes or another Initialize stops the routine.
    while ((agent = liveAgent()) && agent->Path().Corners().size() < 2) {
        agent->SetDestination(hit.position);
        Engine::Debug::Log("[PathManager] -> Corners Empty... " + std::to_string(agent->Path().Corners().size()), this);
        if (PathTimeController* time = TimeController())
            if (PathUIController* timer = time->_timer.Get()) timer->UpdateTimer(std::string("CALCULATING"));
        co_await Engine::NextFrame{};
    }
    if (!agent) {
        Engine::Debug::LogError("[PathManager] Path cant be found. !isOnNavMesh !isActiveAndEnabled ", this);
        co_return;
    }
    IslandInfo* destination = island.Get();
    // Looked up only after the waits, since the island may have been destroyed meanwhile. Without
    // a design row there is no destination record, so no trip starts.
    if (!destination || destination->IslandDataCollection().empty()) co_return;
    const IslandData row = destination->IslandDataCollection().front();
    auto data = std::make_shared<PathData>();
    data->Path = agent->Path().Corners();
    data->Destination = row;
    data->SetSpeed(drift ? lowSpeed : highSpeed);
    data->StartTime = Systems::TimeManager::TimeManager::RuntimeTime();
    // Needs the speed and path set above: 300 units take 3 s at speed 100, but 300 s at speed 1.
    data->EndTime = data->StartTime + Engine::TimeSpan::FromSeconds(data->TotalDistance() / data->Speed());
    data->IsDrift = drift;
    data->LowSpeed = lowSpeed;
    data->HighSpeed = highSpeed;
    // The boat is still live, because the agent was just found through it. Storing the trip before
    // the event lets listeners find it in the manager.
    Initialize(data, boat.Get());
    OnTravelStarted().Raise(row);
}

// Both starts and ends a trip: null data passes "inactive" to the controllers, and only then may
// the boat be null.
void PathManager::Initialize(std::shared_ptr<PathData> data, BoatComponent* boat) {
    _data = std::move(data);
    const bool active = _data != nullptr;
    if (active && !boat) {
        Engine::Debug::LogError("Null Boat Error", this);
        return;
    }
    if (PathTimeController* time = TimeController()) time->SetActive(active, boat);
    if (PathVisualController* visual = VisualController()) visual->SetActive(active, boat);
}

void PathManager::OnFrame() {
    // Losing the boat drops the trip through the null case of Initialize, not through Finish, so
    // it does not count as an arrival.
    if (!CurrentBoat()) Initialize(nullptr, nullptr);
    if (!_data || _data->Path.empty()) return;
    if (PathVisualController* visual = VisualController()) visual->UpdateController();
    if (PathTimeController* time = TimeController()) time->UpdateController();
    // _data is tested again because updating the time controller may raise its finished event,
    // which already runs Finish and clears the trip.
    if (_data && _data->Progress() > 1.0f) Finish();
}

void PathManager::Finish() {
    // The event and the frame check can both report the same arrival; the second call stops here.
    if (!_data) return;
    // This second owner keeps the trip alive when _data is released, so the destination reference
    // given to listeners stays valid throughout the event.
    const std::shared_ptr<PathData> trip = _data;
    Engine::Debug::Log("[PathManager] -> Finish! " + trip->ToString(), this);
    OnTravelFinished().Raise(trip->Destination);
    Initialize(nullptr, nullptr);
    if (PathSaveController* save = SaveController()) save->Delete();
    if (PathVisualController* visual = VisualController()) visual->HideLine();
}

void PathManager::TryToRestoreEnergy() {
    if (auto* host = Dialogue::GameDialogInstance::Instance())
        if (auto* dialog = host->GetDialog(Dialogue::GameDialog::Size::Small)) dialog->SetActive(false);
    auto* wallets = Systems::Wallet::WalletsManager::Instance();
    auto wallet = wallets ? wallets->GetWallet(Systems::Wallet::WalletsManager::HARD_PREFS_NAME) : nullptr;
    if (!wallet || wallet->Currency() < teleportCost) return;
    // The payment comes before the refill, and a refused one leaves both the energy and the trip
    // untouched.
    if (!wallet->Spend(teleportCost)) return;
    PathTimeController* time = TimeController();
    if (SerializedMetric* energy = time ? time->Energy() : nullptr) energy->SetValue(energy->MaxValue());
    SwimToActive(false);
}

void PathManager::WatchAds() {
    PathTimeController* time = TimeController();
    // The task shares ownership of the metric, so it outlives a controller destroyed while the ad
    // runs. Forget means that nobody waits for the result.
    RequestRewarded(time ? time->_energy : nullptr).Forget();
}

Engine::Task<> PathManager::RequestRewarded(std::shared_ptr<SerializedMetric> energy) {
    using Services::ConcreteServices::Advertisement::AdvertisementManager;
    auto* services = Services::Core::CurrentServicesManager();
    std::shared_ptr<AdvertisementManager> ads = services ? services->GetService<AdvertisementManager>() : nullptr;
    if (!ads) {
        Engine::Debug::LogWarning("[PathManager] WatchAds: no ads service");
        co_return;
    }
    // With no one awaiting the task, a failed request has to be caught and logged here.
    try {
        auto request = ads->Request(RewardedPlacement);
        auto result = co_await request;
        // Adds to the value as it is when the ad ends, so energy spent or gained in the meantime
        // is kept.
        if (result.IsSuccess() && energy) energy->SetValue(energy->Value() + AdsEnergy);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

ENGINE_TYPE(PathManager, "Game.GlobalMap.PathManager").Base<Patterns::Modularity::ComponentsManager>();

}  // namespace Game::GlobalMap
