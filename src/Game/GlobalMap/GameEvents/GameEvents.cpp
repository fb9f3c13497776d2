/*
 * Keeps the demoted state of map events in the device preferences, ties the manager's map
 * subscription to its enabled time and registers the event types.
 */
#include "Game/GlobalMap/GameEvents/GameEventsManager.h"
#include "Game/GlobalMap/GameEvents/GlobalMapGameEvent.h"
#include "Game/GlobalMap/MapManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap::GameEvents {

bool GlobalMapGameEvent::IsDemoted() { return Engine::Prefs::HasKey(Key); }

// The flag is static, so all events of this class share it. Only the presence of the key counts,
// so clearing the flag has to delete the key rather than write another text.
void GlobalMapGameEvent::SetIsDemoted(bool value) {
    if (value)
        Engine::Prefs::SetString(Key, "");
    else
        Engine::Prefs::DeleteKey(Key);
}

void GameEventsManager::OnEnable() {
    mapToken_ = MapManager::OnGlobalMapSetActive().Add(this, &GameEventsManager::OnMapSetActive);
}

void GameEventsManager::OnDisable() { MapManager::OnGlobalMapSetActive().Remove(mapToken_); }

ENGINE_TYPE(SimpleGameEvent, "Game.GlobalMap.GameEvents.SimpleGameEvent").Base<Engine::Component>();
ENGINE_TYPE(GlobalMapGameEvent, "Game.GlobalMap.GameEvents.GlobalMapGameEvent").Base<SimpleGameEvent>();
ENGINE_TYPE(GameEventsManager, "Game.GlobalMap.GameEvents.GameEventsManager").Base<Engine::Component>();
ENGINE_TYPE(MapGameEvents, "Game.GlobalMap.GameEvents.MapGameEvents").Base<Engine::Component>();

}  // namespace Game::GlobalMap::GameEvents
