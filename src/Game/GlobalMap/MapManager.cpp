/*
 * Switches the map view as one unit and turns a screen ray or a clicked pointer into an island
 * selection. Both routes end in PathManager::SetIslandData: CastRange finds the island by physics,
 * ProcessLocationSelected through the tracked object. Whether the map is shown is not kept in a
 * field of its own; IsShown and the analytics check both read the camera object's active flag.
 */
#include "Game/GlobalMap/MapManager.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/GlobalMap/GlobalMapPointers.h"
#include "Game/GlobalMap/InputProcessor.h"
#include "Game/GlobalMap/IslandInfo.h"
#include "Game/GlobalMap/MapLookController.h"
#include "Game/GlobalMap/PathManager.h"
#include "Game/PlayerSpawn/PlayerSpawnController.h"
#include "Game/PlayerSpawn/PlayerSpawnModel.h"
#include "Services/ConcreteServices/Analytics/CompleteAnalyticsEvent.h"
#include "engine/physics/Physics.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

using Services::ConcreteServices::Analytics::AnalyticsParam;
using Services::ConcreteServices::Analytics::CompleteAnalyticsEvent;

Engine::Event<bool>& MapManager::OnGlobalMapSetActive() {
    static Engine::Event<bool> event;
    return event;
}

GlobalMapPointers* MapManager::Pointers() const { return _pointers.Get(); }
MapLookController* MapManager::LookController() const { return _lookController.Get(); }
Game::GlobalMap::PathManager* MapManager::PathManager() const { return _pathManager.Get(); }

bool MapManager::IsShown() const {
    const Engine::Camera* camera = _camera.Get();
    return camera && camera->Owner()->ActiveSelf();
}

void MapManager::SetActive(bool state) {
    if (InputProcessor* input = _inputProcessor.Get()) input->SetActive(state);
    Engine::SceneObject* cameraObject = _camera ? _camera->Owner() : nullptr;
    // Must be compared before the object is switched below, or old and new state would be equal
    // and no event would be sent. Opening an already open map sends none.
    if (cameraObject && cameraObject->ActiveSelf() != state) {
        auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
        if (auto* bus = root ? root->EventManager() : nullptr)
            bus->PushEvent(CompleteAnalyticsEvent("Map", {AnalyticsParam("Open", state)}));
    }
    if (cameraObject) cameraObject->SetActive(state);
    if (GlobalMapPointers* pointers = _pointers.Get()) pointers->SetActive(state);
    if (Engine::SceneObject* onScreen = _onScreenInput.Get()) onScreen->SetActive(state);
    if (auto* player = Game::Player::PlayerObject::Instance())
        if (auto* controller = player->HumanoidController.Get()) controller->CameraController().SetActive(!state);
    // Raised last, so a listener that asks IsShown already gets the new state.
    OnGlobalMapSetActive().Raise(state);
}

void MapManager::OnStart() {
    // If the scene starts with the camera object active, this call counts as a change and reports
    // "Open" = false.
    SetActive(false);
    if (GlobalMapPointers* pointers = _pointers.Get())
        pointers->OnClick.Add(this, &MapManager::ProcessLocationSelected);
    auto* spawn = Game::PlayerSpawn::PlayerSpawnController::Instance();
    auto* model = spawn ? spawn->Model() : nullptr;
    auto data = model ? model->Data() : nullptr;
    // With no spawn data the look point keeps the position it already has.
    if (data)
        if (MapLookController* look = _lookController.Get()) look->SetFocus(data->PlayerPosition);
}

void MapManager::CastRange(Engine::Vector2 screenPosition) {
    Game::GlobalMap::PathManager* path = _pathManager.Get();
    // Drops taps while the panel is open, so pressing on it does not replace the selection behind
    // it.
    if (path && path->IsActive()) return;
    IslandInfo* island = nullptr;
    Engine::Vector3 point;
    if (Engine::Camera* camera = _camera.Get()) {
        Engine::RaycastHit hit;
        // The mask holds one bit per layer: 1 << 28 sets bit 28 alone, so colliders on other
        // layers neither count as hits nor block the ray.
        if (Engine::Physics::Raycast(camera->ScreenPointToRay(screenPosition), hit, CastDistance,
                                     static_cast<int>(1u << GlobalMapLayer))) {
            if (Engine::Collider* collider = hit.collider.Get())
                island = collider->Owner()->GetComponentInParent<IslandInfo>(true);
            point = hit.point;
        }
    }
    // A miss is passed on as well: the null island clears the current selection and the panel's
    // info.
    if (path) path->SetIslandData(island, point);
}

void MapManager::ProcessLocationSelected(TrackingObject* tracked, Engine::Vector3 position) {
    if (MapLookController* look = _lookController.Get()) look->SetFocus(position);
    // The tracked object may be the island itself, otherwise its parents are searched. A null
    // object gives a null cast and skips the search, which also clears the selection.
    IslandInfo* island = dynamic_cast<IslandInfo*>(tracked);
    if (!island && tracked) island = tracked->Owner()->GetComponentInParent<IslandInfo>(true);
    if (Game::GlobalMap::PathManager* path = _pathManager.Get()) path->SetIslandData(island, position);
}

ENGINE_TYPE(MapManager, "Game.GlobalMap.MapManager").Base<Engine::Component>();

}  // namespace Game::GlobalMap
