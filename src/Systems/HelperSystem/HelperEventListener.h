#pragma once
// The set of facts reported to the hint engine, on the hint controller's object. An event is held
// at most once; order carries no meaning. The set is not stored with the save slot.
#include <vector>

#include "Systems/HelperSystem/Data/HelperEventType.h"
#include "engine/core/Component.h"

namespace HelperSystem {

class HelperEventListener : public Engine::Component {
public:
    // The fraction of a stat's range at or below which the stat counts as low.
    static constexpr float STATS_LOW_PERCENT = 0.2f;

    void AddEvent(Data::HelperEventType recievedEvent);
    void RemoveEvent(Data::HelperEventType eventType);
    bool IsReceived(Data::HelperEventType eventType) const;
    void Clean() { _recievedEvents.clear(); }

    // The player's stats check, run by the controller after every frame. The stat signals are not
    // wired yet, so it reports nothing.
    void CheckStats() {}
    void UpdateLoop() { CheckStats(); }

    const std::vector<Data::HelperEventType>& RecievedEvents() const { return _recievedEvents; }

private:
    std::vector<Data::HelperEventType> _recievedEvents;
};

}  // namespace HelperSystem
