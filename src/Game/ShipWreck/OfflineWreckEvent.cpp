/*
 * Starts the day-long wreck timer, restarting a timed event it already holds, started or not,
 * instead of creating another.
 */
#include "Game/ShipWreck/OfflineWreckEvent.h"

#include "engine/types/TypeRegistry.h"

namespace Game::ShipWreck {

void OfflineWreckEvent::Initialize() {
    if (_timeEvent)
        Restart(Notify);
    else
        Create(Wait, true, Notify);
}

ENGINE_TYPE(OfflineWreckEvent, "Game.ShipWreck.OfflineWreckEvent")
    .Base<GameTimeEvent>()
    .Field("Notify", &OfflineWreckEvent::Notify);

}  // namespace Game::ShipWreck
