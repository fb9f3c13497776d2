#pragma once
// The map's input reader. Every frame: the screen point of `mapPoint`; a press of the button behind
// `mapClick` in this frame at a point other than (0, 0) casts through the map (`MapManager::CastRange`);
// then the look controller gets the drag (`mapDrag`) and the zoom (`mapZoom`), also when they are zero.
// `SetActive(state)` enables or disables the four actions.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputActionReference.h"
#include "engine/math/Vector2.h"

namespace Game::GlobalMap {

class MapLookController;
class MapManager;

class InputProcessor : public Engine::Component {
public:
    Engine::InputActionReference mapPoint;
    Engine::InputActionReference mapClick;
    Engine::InputActionReference mapDrag;
    Engine::InputActionReference mapZoom;
    Engine::Ref<MapManager> _mapManager;
    Engine::Ref<MapLookController> _lookController;

    void SetActive(bool state);
    // One frame's input, read or given.
    void Process(Engine::Vector2 point, bool clicked, Engine::Vector2 drag, float zoom);

    void OnFrame() override;
};

}  // namespace Game::GlobalMap
