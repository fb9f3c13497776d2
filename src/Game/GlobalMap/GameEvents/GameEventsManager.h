#pragma once
// Holds the scene's map events; while enabled it hears `MapManager::OnGlobalMapSetActive` with an
// empty handler. `MapGameEvents` is the (empty) scene singleton beside it.
#include <vector>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Game/GlobalMap/GameEvents/SimpleGameEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::GlobalMap::GameEvents {

class GameEventsManager : public Engine::Component {
public:
    std::vector<Engine::Ref<SimpleGameEvent>> Events;
    std::vector<Engine::Ref<SimpleGameEvent>> ActiveEvents;

    void OnMapSetActive(bool) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::EventToken mapToken_;
};

class MapGameEvents : public Patterns::Portable::Singletons::SingletonMono<MapGameEvents> {};

}  // namespace Game::GlobalMap::GameEvents
