/*
 * Writes the quest state as JSON and reads it back with strict checks on shape. GetData stores
 * full quest records, but Parse takes from each one only what a restore needs and rebuilds it
 * through QuestUnit::Create. States travel in the separate QuestStates map, which is the one Parse
 * reads; the "State" inside a record is ignored. The first wrong value ends Parse with a reason,
 * so a caller gets a whole snapshot or none.
 */
#include "Systems/QuestSystem/Observers/SaveObs/QuestSnapshot.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/serialization/JsonSerializer.h"
#include "engine/types/ValueText.h"

namespace Systems::QuestSystem::Observers::SaveObs {

using Configurations::QuestState;
using nlohmann::json;

namespace {

// A described record as the engine's JSON writer gives it.
template <class T>
json Record(const T& value) {
    // Serialising to text and parsing it again turns the engine's output into a json value that
    // can be nested in the document.
    return json::parse(Engine::JsonSerializer::Serialize(value));
}

// Accepts JSON integers only, so 3.0 or "3" is refused; out is left untouched on failure.
bool ReadId(const json& value, int& out) {
    if (!value.is_number_integer()) return false;
    // Reading into a wider type first lets 3000000000 be seen as out of range instead of being
    // narrowed to some other id.
    const auto n = value.get<long long>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(n);
    return true;
}

// Shared by quests and conditions, with `what` naming the owner in the error. A missing or null
// member succeeds and leaves out as it was.
bool ReadTexts(const json& parent, std::map<std::string, std::string>& out, std::string& error,
               const std::string& what) {
    auto it = parent.find("AdditionalData");
    if (it == parent.end() || it->is_null()) return true;
    if (!it->is_object()) {
        error = what + ": \"AdditionalData\" is not an object";
        return false;
    }
    out.clear();
    for (const auto& [key, value] : it->items()) {
        if (!value.is_string()) {
            error = what + ": \"" + key + "\" is not a text";
            return false;
        }
        out[key] = value.get<std::string>();
    }
    return true;
}

}  // namespace

std::string QuestSnapshot::GetData() const {
    json doc = json::object();
    json completed = json::array();
    // An unset list is written as an empty array, so after a round trip it is present but empty.
    if (CompletedQuests)
        for (int id : *CompletedQuests) completed.push_back(id);
    doc["CompletedQuests"] = completed;
    json quests = json::array();
    for (const auto& quest : Quests) {
        if (!quest) continue;
        json q = json::object();
        q["ID"] = quest->ID;
        q["IsRepeatable"] = quest->IsRepeatable;
        json conditions = json::array();
        if (quest->Conditions)
            for (const auto& c : *quest->Conditions) conditions.push_back(c ? Record(*c) : json(nullptr));
        q["Conditions"] = conditions;
        json rewards = json::array();
        for (const auto& r : quest->Rewards) rewards.push_back(r ? Record(*r) : json(nullptr));
        q["Rewards"] = rewards;
        q["AdditionalData"] = quest->AdditionalData;
        q["LocalizationKeys"] = quest->LocalizationKeys;
        q["State"] = static_cast<int>(quest->State());
        quests.push_back(q);
    }
    doc["Quests"] = quests;
    json states = json::object();
    // JSON object keys must be text, so quest 12 is stored under "12"; Parse turns the key back
    // into a number.
    for (const auto& [id, state] : QuestStates) states[std::to_string(id)] = static_cast<int>(state);
    doc["QuestStates"] = states;
    return doc.dump();
}

std::optional<QuestSnapshot> QuestSnapshot::Parse(const std::string& text, std::string& error) {
    auto doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    QuestSnapshot snapshot;
    // A missing or null list leaves the optional unset, and the observer then adds no completed
    // ids.
    if (auto it = doc.find("CompletedQuests"); it != doc.end() && !it->is_null()) {
        if (!it->is_array()) {
            error = "\"CompletedQuests\" is not an array";
            return std::nullopt;
        }
        snapshot.CompletedQuests.emplace();
        for (const auto& value : *it) {
            int id = 0;
            if (!ReadId(value, id)) {
                error = "a completed quest id is not a whole number";
                return std::nullopt;
            }
            // The set drops an id that is listed twice.
            snapshot.CompletedQuests->insert(id);
        }
    }
    if (auto it = doc.find("Quests"); it != doc.end() && !it->is_null()) {
        if (!it->is_array()) {
            error = "\"Quests\" is not an array";
            return std::nullopt;
        }
        for (const auto& record : *it) {
            auto idIt = record.is_object() ? record.find("ID") : record.end();
            Configurations::QuestConfig config;
            // The order of these tests matters: find and the iterator comparison only mean
            // something for an object, and ReadId fills config.ID as its side effect.
            if (!record.is_object() || idIt == record.end() || !ReadId(*idIt, config.ID)) {
                error = "a quest record has no whole-number \"ID\"";
                return std::nullopt;
            }
            const std::string what = "quest " + std::to_string(config.ID);
            if (!ReadTexts(record, config.AdditionalData, error, what)) return std::nullopt;
            std::vector<std::shared_ptr<Configurations::QuestCondition>> conditions;
            if (auto c = record.find("Conditions"); c != record.end() && !c->is_null()) {
                if (!c->is_array()) {
                    error = what + ": \"Conditions\" is not an array";
                    return std::nullopt;
                }
                // Each stored condition yields one entry in the same order, because the observer
                // matches conditions by index.
                for (const auto& item : *c) {
                    auto condition = std::make_shared<Configurations::QuestCondition>();
                    if (!item.is_object()) {
                        error = what + ": a condition is not an object";
                        return std::nullopt;
                    }
                    if (!ReadTexts(item, condition->AdditionalData, error, what + " condition")) return std::nullopt;
                    conditions.push_back(condition);
                }
            }
            // Assigned even when the record had no conditions, giving an empty list.
            config.Conditions = std::move(conditions);
            snapshot.Quests.push_back(QuestUnit::Create(config));
        }
    }
    if (auto it = doc.find("QuestStates"); it != doc.end() && !it->is_null()) {
        if (!it->is_object()) {
            error = "\"QuestStates\" is not an object";
            return std::nullopt;
        }
        for (const auto& [key, value] : it->items()) {
            auto id = Engine::ValueText::ParseInt32(key);
            // The character test narrows whatever ParseInt32 may accept to digits and minus signs,
            // so "+12" or " 12" is refused while "12" gives 12.
            if (!id || key.empty() || key.find_first_not_of("-0123456789") != std::string::npos) {
                error = "state key \"" + key + "\" is not a decimal quest id";
                return std::nullopt;
            }
            int state = -1;
            // The range check comes before the cast, so a number outside Unknown to Failed never
            // becomes a QuestState. It relies on those two being the lowest and highest
            // enumerators.
            if (!ReadId(value, state) || state < static_cast<int>(QuestState::Unknown) ||
                state > static_cast<int>(QuestState::Failed)) {
                error = "the state of quest " + key + " is not a quest state number";
                return std::nullopt;
            }
            snapshot.QuestStates[*id] = static_cast<QuestState>(state);
        }
    }
    return snapshot;
}

}  // namespace Systems::QuestSystem::Observers::SaveObs
