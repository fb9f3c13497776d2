#pragma once
// The map scene's singleton: shows and hides the global map and turns taps and pointer clicks into a
// selection for boat travel (`PathManager::SetIslandData`).
//
// - `SetActive(state)`: map input on/off; the analytics event "Map" with "Open" = state when the map
//   camera's object changes state; the camera's object, the pointers and the on-screen input follow
//   state; the player's camera the opposite; then `OnGlobalMapSetActive(state)`.
// - First frame: hidden, pointer clicks bound to `ProcessLocationSelected`, the look point's x and z
//   at the stored spawn position when a spawn controller exists.
// - `CastRange(screen point)`: ignored while the island panel is shown (`PathManager::IsActive`); a
//   ray from the map camera through the point (100000 long, layer 28 only): the `IslandInfo` on the
//   hit object or a parent and the hit point, else none and (0, 0, 0).
// - `ProcessLocationSelected(tracked, position)`: also while the panel is shown: the look point moves
//   there and the island on the tracked object or a parent is selected at `position`.
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Game::GlobalMap {

class GlobalMapPointers;
class GlobalMapUIController;
class InputProcessor;
class MapLookController;
class PathManager;
class TrackingObject;

class MapManager : public Patterns::Portable::Singletons::SingletonMono<MapManager> {
public:
    static constexpr int GlobalMapLayer = 28;
    static constexpr float CastDistance = 100000.0f;

    static Engine::Event<bool>& OnGlobalMapSetActive();

    // Scene data.
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<GlobalMapUIController> _uiController;
    Engine::Ref<Engine::SceneObject> _onScreenInput;
    Engine::Ref<GlobalMapPointers> _pointers;
    Engine::Ref<MapLookController> _lookController;
    Engine::Ref<Game::GlobalMap::PathManager> _pathManager;
    Engine::Ref<InputProcessor> _inputProcessor;

    Engine::Camera* Camera() const { return _camera.Get(); }
    GlobalMapPointers* Pointers() const;
    MapLookController* LookController() const;
    Game::GlobalMap::PathManager* PathManager() const;
    // The map camera's object is active.
    bool IsShown() const;

    void SetActive(bool state);
    void CastRange(Engine::Vector2 screenPosition);
    void ProcessLocationSelected(TrackingObject* tracked, Engine::Vector3 position);

    void OnStart() override;
};

}  // namespace Game::GlobalMap
