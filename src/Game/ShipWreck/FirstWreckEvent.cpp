/*
 * Restarts an existing timed event or creates an uninitialized one, passing false for notify in
 * both cases.
 */
#include "Game/ShipWreck/FirstWreckEvent.h"

#include "engine/types/TypeRegistry.h"

namespace Game::ShipWreck {

void FirstWreckEvent::Initialize() {
    if (_timeEvent)
        Restart(false);
    else
        Create(Wait, false, false);
}

ENGINE_TYPE(FirstWreckEvent, "Game.ShipWreck.FirstWreckEvent").Base<GameTimeEvent>();

}  // namespace Game::ShipWreck
