// The session verbs of boats and the global map: boarding a boat through its helm and selecting an
// object on the shown map, as a player taps it.
#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "Game/GlobalMap/GlobalMapPointers.h"
#include "Game/GlobalMap/GlobalMapUIController.h"
#include "Game/GlobalMap/IslandInfo.h"
#include "Game/GlobalMap/MapManager.h"
#include "Game/GlobalMap/PathManager.h"
#include "Game/Modules/GameInteractables/BoatComponent.h"
#include "Game/UI/PointerUIController.h"
#include "SessionRunner.h"
#include "SessionScript.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"

namespace AppHost {

namespace {

using Game::GlobalMap::MapManager;

bool MapScreenShown() {
    auto* screen = Engine::Runtime::Current().FindObjectOfType<Game::GlobalMap::GlobalMapUIController>();
    auto* map = MapManager::Instance();
    return screen && screen->IsActive() && map && map->IsShown();
}

// The listed map object of the name, or none.
Game::GlobalMap::TrackingObject* OnMap(const std::string& name) {
    for (auto* tracked : Engine::Runtime::Current().FindObjectsOfType<Game::GlobalMap::TrackingObject>())
        if (tracked->Owner()->Name() == name && tracked->IsActiveAndEnabled()) return tracked;
    return nullptr;
}

}  // namespace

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

void SessionRunner::SelectOnMap(const SessionStep& step) {
    MapManager* map = MapManager::Instance();
    if (!map || !map->IsShown()) throw StepFailed{"the map is not shown"};
    Game::GlobalMap::TrackingObject* tracked = OnMap(step.argument);
    if (!tracked) throw StepFailed{step.argument + " is not on the map"};
    auto* island = dynamic_cast<Game::GlobalMap::IslandInfo*>(tracked);
    Engine::SceneObject* shape = island ? island->collider.Get() : nullptr;
    Engine::Collider* collider = shape ? shape->GetComponent<Engine::Collider>() : nullptr;
    if (collider && collider->IsActiveAndEnabled() && map->Camera()) {
        // A tap: the touch goes down over the collider's middle in one frame and up in the next.
        const Engine::Vector3 at = map->Camera()->WorldToScreenPoint(collider->GetBounds().center);
        const Engine::Vector2 point(at.x, at.y);
        Engine::Touchscreen& touch = Engine::InputSystem::Current().GetTouchscreen();
        touch.BeginTouch(0, point);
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
    Game::GlobalMap::IslandInfo* expected =
        island ? island : tracked->Owner()->GetComponentInParent<Game::GlobalMap::IslandInfo>(true);
    if (selected != expected)
        throw StepFailed{"the map selected " + selected->Owner()->Name() + ", not " + step.argument};
    Engine::Debug::Log("[Session] Selected on the map: " + selected->Owner()->Name());
}

}  // namespace AppHost
