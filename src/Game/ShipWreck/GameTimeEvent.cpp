/*
 * Ties a timed event to the wreck shown on the map. UpdateEvent initializes when needed, then adds
 * a wreck at a random generator while the event is active, or deletes the event and removes its
 * wreck once ended.
 */
#include "Game/ShipWreck/GameTimeEvent.h"

#include <stdexcept>

#include "CommonCode/Portable/Extensions/Selection/SelectionExtension.h"
#include "Game/ShipWreck/ShipWreckGenerator.h"
#include "Game/ShipWreck/WreckManager.h"
#include "engine/types/TypeRegistry.h"

namespace Game::ShipWreck {

// Derived events must override this; Create and UpdateEvent both read the key.
std::string GameTimeEvent::EVENT_KEY() const { throw std::logic_error("EVENT_KEY NOT INITED"); }

void GameTimeEvent::Dispose() {
    if (_timeEvent) _timeEvent->Dispose();
}

void GameTimeEvent::OnDisable() { Dispose(); }

// Needs an existing `_timeEvent`, which is not checked here. The old state is disposed and deleted
// before the new start.
void GameTimeEvent::Restart(bool notify) {
    _timeEvent->Dispose();
    _timeEvent->Delete();
    _timeEvent->Initialization(notify);
}

void GameTimeEvent::Create(float wait, bool initialize, bool notify) {
    _timeEvent = std::make_unique<Systems::TimeManager::TimeEvent>(EVENT_KEY(), wait, EventDuration);
    if (initialize) _timeEvent->Initialization(notify);
}

void GameTimeEvent::UpdateEvent() {
    if (!_timeEvent || !_timeEvent->IsInited()) Initialize();
    // Initialize may be overridden, so the event is tested again before use.
    if (!_timeEvent) return;
    WreckManager* manager = Entity();
    const std::string key = EVENT_KEY();
    if (_timeEvent->IsActive() && manager) {
        std::vector<ShipWreckGenerator*> generators;
        for (const auto& ref : manager->Awalible) generators.push_back(ref.Get());
        manager->AddEvent(key, Extensions::Selection::SelectionExtension::PeekRandom(generators));
    }
    if (_timeEvent->IsEnded()) {
        // Deleted even without a manager; only the map entry depends on one.
        _timeEvent->Delete();
        if (manager) manager->RemoveEvent(key);
    }
}

ENGINE_TYPE(GameTimeEvent, "Game.ShipWreck.GameTimeEvent").Base<Patterns::Modularity::SerializableMonoModule>();

}  // namespace Game::ShipWreck
