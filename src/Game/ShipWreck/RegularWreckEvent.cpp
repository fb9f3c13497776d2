/*
 * Starts the session wreck timer, reusing a started timed event and replacing one that has no
 * start.
 */
#include "Game/ShipWreck/RegularWreckEvent.h"

#include "engine/prefs/Prefs.h"
#include "engine/types/TypeRegistry.h"

namespace Game::ShipWreck {

void RegularWreckEvent::Initialize() {
    if (_timeEvent && _timeEvent->IsInited()) {
        Restart(false);
        return;
    }
    // Without a stored key the wait is 0; with one it is 90.
    Create(Engine::Prefs::HasKey(Key) ? DelayedWait : 0.0f, true, false);
}

ENGINE_TYPE(RegularWreckEvent, "Game.ShipWreck.RegularWreckEvent").Base<GameTimeEvent>();

}  // namespace Game::ShipWreck
