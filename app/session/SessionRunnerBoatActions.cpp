// The session verbs of boats and the global map: boarding a boat through its helm, selecting an
// object on the shown map, as a player taps it, and sailing to an island through the island panel.
#include "BoatMapSceneContent.h"
#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "Game/GlobalMap/GlobalMapPointers.h"
#include "Game/GlobalMap/InfoPanelUIController.h"
#include "Game/GlobalMap/PathTimeController.h"
#include "Game/GlobalMap/GlobalMapUIController.h"
#include "Game/GlobalMap/IslandInfo.h"
#include "Game/GlobalMap/MapManager.h"
#include "Game/GlobalMap/PathManager.h"
#include "Game/Modules/GameInteractables/BoatComponent.h"
#include "Game/UI/PointerUIController.h"
#include "PlayActions.h"
#include "SessionRunner.h"
#include "SessionScript.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/text/Invariant.h"

namespace AppHost {

namespace {

using Game::GlobalMap::MapManager;

// Needs both the active UI screen and a map that says it is shown; either one missing counts as
// not shown.
bool MapScreenShown() {
    auto* screen = Engine::Runtime::Current().FindObjectOfType<Game::GlobalMap::GlobalMapUIController>();
    auto* map = MapManager::Instance();
    return screen && screen->IsActive() && map && map->IsShown();
}

// The listed map object of the name, or none.
Game::GlobalMap::TrackingObject* OnMap(const std::string& name) {
    // The first enabled match wins; objects of the same name that are inactive or disabled are
    // passed over.
    for (auto* tracked : Engine::Runtime::Current().FindObjectsOfType<Game::GlobalMap::TrackingObject>())
        if (tracked->Owner()->Name() == name && tracked->IsActiveAndEnabled()) return tracked;
    return nullptr;
}

// Null while there is no map manager, so callers test the result before using it.
Game::GlobalMap::PathManager* Travel() {
    auto* map = MapManager::Instance();
    return map ? map->PathManager() : nullptr;
}

}  // namespace

// Uses the helm like any other target, but accepts only objects that carry a boat component, then
// waits for both the map scene and its screen.
void SessionRunner::Board(const SessionStep& step) {
    Approach(step.argument, "board", [](Engine::SceneObject& object) {
        return object.GetComponent<Game::Interaction::GameInteractables::BoatComponent>() != nullptr;
    });
    HoldTarget(step.argument, "Use");
    const char* scene = Packages::SceneLoader::Scenes::GLOBAL_MAP;
    if (!WaitFor([&] { return SceneLoaded(scene) && MapScreenShown(); }))
        throw StepFailed{(SceneLoaded(scene) ? std::string("the map screen did not open")
                                             : "the map scene \"" + std::string(scene) + "\" did not load") +
                         TimedOut()};
}

// Selects the named object by a touch or, failing that, by its pointer, then checks what the path
// manager received. SailTo relies on this check before it touches the panel.
void SessionRunner::SelectOnMap(const SessionStep& step) {
    MapManager* map = MapManager::Instance();
    if (!map || !map->IsShown()) throw StepFailed{"the map is not shown"};
    Game::GlobalMap::TrackingObject* tracked = OnMap(step.argument);
    if (!tracked) throw StepFailed{step.argument + " is not on the map"};
    // Only an island has a collider to tap. For other tracked objects the cast gives null, and the
    // choice falls to the pointer branch.
    auto* island = dynamic_cast<Game::GlobalMap::IslandInfo*>(tracked);
    Engine::SceneObject* shape = island ? island->collider.Get() : nullptr;
    Engine::Collider* collider = shape ? shape->GetComponent<Engine::Collider>() : nullptr;
    if (collider && collider->IsActiveAndEnabled() && map->Camera()) {
        // A tap: the touch goes down over the collider's middle in one frame and up in the next.
        const Engine::Vector3 at = map->Camera()->WorldToScreenPoint(collider->GetBounds().center);
        const Engine::Vector2 point(at.x, at.y);
        Engine::Touchscreen& touch = Engine::InputSystem::Current().GetTouchscreen();
        touch.BeginTouch(0, point);
        // Begin and end need a frame each, so that the game sees the touch go down before it goes
        // up.
        Frame();
        touch.SetTouch(0, Engine::TouchPhase::Ended, point);
        Frame();
    } else {
        auto* pointers = map->Pointers();
        Game::UI::PointerUIController* pointer = pointers ? pointers->GetPointer(tracked) : nullptr;
        if (!pointer) throw StepFailed{step.argument + " has neither a map collider nor a pointer"};
        pointer->Click();
        Frame();
    }
    // What the map handed over for travel.
    auto* path = map->PathManager();
    auto* selected = path ? path->Info() : nullptr;
    if (!selected) throw StepFailed{"the map selected nothing at " + step.argument};
    // An object that is not itself an island stands for the island above it in the hierarchy,
    // inactive parents included. If there is none, expected is null and the comparison below fails
    // the step.
    Game::GlobalMap::IslandInfo* expected =
        island ? island : tracked->Owner()->GetComponentInParent<Game::GlobalMap::IslandInfo>(true);
    if (selected != expected)
        throw StepFailed{"the map selected " + selected->Owner()->Name() + ", not " + step.argument};
    Engine::Debug::Log("[Session] Selected on the map: " + selected->Owner()->Name());
}

// Selects the island, then presses drift if the step's item is "drift" and paddle for other
// values. It succeeds once the travel event has fired.
void SessionRunner::SailTo(const SessionStep& step) {
    using Game::GlobalMap::IslandData;
    using Game::GlobalMap::PathManager;
    SelectOnMap(step);
    PathManager* path = Travel();
    auto* panel = path ? path->InfoPanel() : nullptr;
    if (!panel || !panel->IsActive()) throw StepFailed{"the island panel did not open"};
    const bool drift = step.item == "drift";
    Engine::SceneObject* button = drift ? panel->DriftButton.Get() : panel->_swimButton.Get();
    // What the paddling trip needs and what the player has, as the panel weighs them at the press.
    const float needs = path->EnergyValue();
    auto* time = path->TimeController();
    const float has = time && time->Energy() ? time->Energy()->Value() : 0.0f;
    // A dialog that is already open says nothing about this press, so only one that appears
    // afterwards counts as a refusal.
    const bool dialogBefore = PlayActions::DialogShown(false);
    bool started = false;
    // The handler holds a reference to the local flag, so it must be removed before this method is
    // left. The catch below does that when the click or the wait throws.
    const Engine::EventToken token = PathManager::OnTravelStarted().Add([&](const IslandData&) { started = true; });
    bool done = false;
    try {
        Click(button, drift ? "the island panel's drift button" : "the island panel's paddle button");
        done = WaitFor([&] { return started || (!dialogBefore && PlayActions::DialogShown(false)); });
    } catch (...) {
        PathManager::OnTravelStarted().Remove(token);
        throw;
    }
    PathManager::OnTravelStarted().Remove(token);
    // The wait ended without a start, so a new dialog ended it, and that is reported as lack of
    // energy. If neither came, the wait timed out and the next check reports it.
    if (!started && done)
        throw StepFailed{"not enough energy (needs " + Engine::Invariant::FormatFixed(needs, 1) + ", has " +
                         Engine::Invariant::FormatFixed(has, 1) + ")"};
    if (!started) throw StepFailed{"the trip did not start" + TimedOut()};
    Engine::Debug::Log("[Session] Sailing to " + step.argument + (drift ? " (drift)" : " (paddle)"));
}

void SessionRunner::WaitUntilArrived() {
    using Game::GlobalMap::IslandData;
    using Game::GlobalMap::PathManager;
    // A trip counts as under way while its path is still being calculated, before there is any
    // trip data.
    auto travelling = [] {
        PathManager* path = Travel();
        return path && (path->Data() || path->IsCalculating());
    };
    if (!travelling()) {
        // A resumed trip whose time ran out while the game was closed ends on its first frame.
        if (Content::Scenes::BoatMapSceneContent::Travel().lastArrived) return;
        throw StepFailed{"there is no trip"};
    }
    bool arrived = false;
    const Engine::EventToken token = PathManager::OnTravelFinished().Add([&](const IslandData&) { arrived = true; });
    inWait_ = true;  // the saves meanwhile are autosaves
    // Also ends when the trip disappears without the finish event, so a dropped trip is reported
    // at once instead of using up the time limit.
    const bool ended = WaitFor([&] { return arrived || !travelling(); });
    inWait_ = false;
    // Removed before the throw below, since the handler refers to a local of this method.
    PathManager::OnTravelFinished().Remove(token);
    if (arrived) return;
    throw StepFailed{ended ? std::string("the trip was dropped") : "the trip did not arrive" + TimedOut()};
}

}  // namespace AppHost
