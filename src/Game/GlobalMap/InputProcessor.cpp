/*
 * Polls four input references once a frame and passes plain values on. OnFrame only reads, turning
 * absent actions into neutral values; Process decides what those values trigger, so it can also be
 * driven without an input device. The cast runs first, so it uses the view from before this
 * frame's drag and zoom are applied.
 */
#include "Game/GlobalMap/InputProcessor.h"

#include "Game/GlobalMap/MapLookController.h"
#include "Game/GlobalMap/MapManager.h"
#include "engine/input/InputAction.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

void InputProcessor::SetActive(bool state) {
    for (const Engine::InputActionReference* reference : {&mapPoint, &mapClick, &mapDrag, &mapZoom})
        if (Engine::InputAction* action = reference->Get()) {
            if (state)
                action->Enable();
            else
                action->Disable();
        }
}

void InputProcessor::Process(Engine::Vector2 point, bool clicked, Engine::Vector2 drag, float zoom) {
    // An absent point action also reads as (0, 0), so the exact origin counts as "no pointer" and
    // casts nothing.
    if (clicked && !(point.x == 0.0f && point.y == 0.0f))
        if (MapManager* manager = _mapManager.Get()) manager->CastRange(point);
    if (MapLookController* look = _lookController.Get()) {
        look->UpdateDrag(drag);
        look->UpdateZoom(zoom);
    }
}

void InputProcessor::OnFrame() {
    const Engine::InputAction* point = mapPoint.Get();
    const Engine::InputAction* click = mapClick.Get();
    const Engine::InputAction* drag = mapDrag.Get();
    const Engine::InputAction* zoom = mapZoom.Get();
    bool clicked = false;
    if (click) {
        const Engine::InputControlRef control = click->ActiveControl();
        // The control is tested first because none may be active; WasPressedThisFrame makes a held
        // button cast once, not every frame.
        clicked = control && control.isButton && control.WasPressedThisFrame();
    }
    Process(point ? point->ReadValue<Engine::Vector2>() : Engine::Vector2(), clicked,
            drag ? drag->ReadValue<Engine::Vector2>() : Engine::Vector2(), zoom ? zoom->ReadValue<float>() : 0.0f);
}

ENGINE_TYPE(InputProcessor, "Game.GlobalMap.InputProcessor").Base<Engine::Component>();

}  // namespace Game::GlobalMap
