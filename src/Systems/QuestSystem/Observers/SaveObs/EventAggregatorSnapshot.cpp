/*
 * Converts the event map to JSON text and back. Parse builds a local snapshot and returns it only
 * when each value passed its check, so a bad entry yields no partial map.
 */
#include "Systems/QuestSystem/Observers/SaveObs/EventAggregatorSnapshot.h"

#include <nlohmann/json.hpp>

namespace Systems::QuestSystem::Observers::SaveObs {

std::string EventAggregatorSnapshot::GetData() const {
    nlohmann::json events = nlohmann::json::object();
    for (const auto& [name, value] : RecievedEvents) events[name] = value;
    return nlohmann::json{{"RecievedEvents", events}}.dump();
}

std::optional<EventAggregatorSnapshot> EventAggregatorSnapshot::Parse(const std::string& text, std::string& error) {
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check turns into an error.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    EventAggregatorSnapshot snapshot;
    auto it = doc.find("RecievedEvents");
    // An absent or null member counts as an empty map, not as damage.
    if (it == doc.end() || it->is_null()) return snapshot;
    if (!it->is_object()) {
        error = "\"RecievedEvents\" is not an object";
        return std::nullopt;
    }
    for (const auto& [name, value] : it->items()) {
        if (!value.is_string()) {
            error = "the value of event \"" + name + "\" is not a text";
            return std::nullopt;
        }
        snapshot.RecievedEvents[name] = value.get<std::string>();
    }
    return snapshot;
}

}  // namespace Systems::QuestSystem::Observers::SaveObs
