#pragma once
// One timed wreck event of the `WreckManager` (a logic component): its `TimeEvent` on the device
// preferences, created on first need by the kind's `Initialize()`.
//
// - `EVENT_KEY()`: the preference key; the base throws std::logic_error "EVENT_KEY NOT INITED".
// - `UpdateEvent()`, one check: without a timed event, or with one that has no start, the kind's
//   `Initialize()`; then, while it is active, `AddEvent(key, a generator picked at random)` on the
//   manager; once it is ended, its key deleted and `RemoveEvent(key)`. A timed event without a start
//   counts as ended.
// - `Dispose()`: stops the timed event's delayed start. Disabling the component runs it.
#include <memory>
#include <string>

#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "Game/ShipWreck/WreckManager.h"
#include "Systems/TimeManager/TimeEvent.h"

namespace Game::ShipWreck {

class GameTimeEvent : public Patterns::Modularity::LogicComponent<WreckManager> {
public:
    using LogicComponent::Initialize;
    static constexpr float EventDuration = 60.0f;

    virtual std::string EVENT_KEY() const;
    virtual void Initialize() = 0;
    virtual void Dispose();
    void UpdateEvent();

    Systems::TimeManager::TimeEvent* TimeEvent() const { return _timeEvent.get(); }

    void OnDisable() override;

protected:
    // Drops the stored start of an existing timed event and starts it again (stored times when any
    // remain, else new ones).
    void Restart(bool notify);
    void Create(float wait, bool initialize, bool notify);

    std::unique_ptr<Systems::TimeManager::TimeEvent> _timeEvent;
};

}  // namespace Game::ShipWreck
