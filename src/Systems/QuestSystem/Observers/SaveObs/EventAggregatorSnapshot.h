#pragma once
// The event recorder's stored state: {"RecievedEvents": {name: last value, ...}}.
#include <map>
#include <optional>
#include <string>

#include "Systems/QuestSystem/Observers/SaveObs/AbstractSnapshot.h"

namespace Systems::QuestSystem::Observers::SaveObs {

class EventAggregatorSnapshot : public AbstractSnapshot {
public:
    EventAggregatorSnapshot() = default;

    std::map<std::string, std::string> RecievedEvents;

    std::string GetData() const override;
    // None, with the reason in `error`, for a text that is not such an object (every value a text).
    static std::optional<EventAggregatorSnapshot> Parse(const std::string& text, std::string& error);
};

}  // namespace Systems::QuestSystem::Observers::SaveObs
