#pragma once
// An on-screen position: pointer down sends the pointer's screen position to the control path's
// control, pointer up sends (0, 0). Missing event data is a caller error (std::invalid_argument
// naming "eventData").
#include <string>

#include "Game/Character/Input/OnScreen/OnScreenPathControl.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace Game::Character::Input {

class PositionControl : public OnScreenPathControl,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler {
public:
    void OnPointerDown(Engine::PointerData& eventData) override { OnPointerDown(&eventData); }
    void OnPointerUp(Engine::PointerData& eventData) override { OnPointerUp(&eventData); }
    void OnPointerDown(Engine::PointerData* eventData);
    void OnPointerUp(Engine::PointerData* eventData);
};

ENGINE_TYPE(PositionControl, "Game.Character.Input.PositionControl");

}  // namespace Game::Character::Input
