/*
 * Compares the player's stats with the thresholds written in trigger names and fires the player
 * signal for those that hold. The names come from the giver definitions through
 * TakeTriggerConfigs, at construction and again whenever the data controller reports a load. Each
 * public check maps its values to stat words and passes them to CheckWords, which parses the names
 * afresh each time.
 */
#include "Systems/QuestSystem/QuestPlayerStatsChecker.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"
#include "engine/types/ValueText.h"

namespace Systems::QuestSystem {

namespace {

struct StatsTrigger {
    std::string word;
    int threshold = 0;
    bool above = false;
};

// Splits the name at each separator: "StatsHealth|30|True" gives the word "StatsHealth", threshold
// 30 and above set. Parts after the third are ignored.
std::optional<StatsTrigger> ParseTrigger(const std::string& name, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        auto at = name.find(separator, from);
        parts.push_back(name.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    if (parts.size() < 3) return std::nullopt;
    auto threshold = Engine::ValueText::ParseInt32(parts[1]);
    std::string flag = parts[2];
    std::transform(flag.begin(), flag.end(), flag.begin(), [](unsigned char c) { return std::tolower(c); });
    // The flag was lowered first, so "True" and "true" are equal; any other word, or a threshold
    // that is not an integer, gives no trigger.
    if (!threshold || (flag != "true" && flag != "false")) return std::nullopt;
    return StatsTrigger{parts[0], *threshold, flag == "true"};
}

}  // namespace

void QuestPlayerStatsChecker::Construct(Engine::Ref<Data::QuestDataController> dataController,
                                        std::shared_ptr<PlayerSignal> playerSignal) {
    _dataController = dataController;
    _playerSignal = std::move(playerSignal);
    constructed_ = true;
    // OnEnable does nothing before construction, so a component that was enabled earlier has to
    // subscribe here.
    if (IsActiveAndEnabled()) Subscribe();
    // Called directly as well, because the documents may have loaded before the listener was
    // added.
    TakeTriggerConfigs();
}

void QuestPlayerStatsChecker::OnEnable() {
    if (constructed_) Subscribe();
}

void QuestPlayerStatsChecker::OnDisable() { Unsubscribe(); }

void QuestPlayerStatsChecker::Subscribe() {
    Data::QuestDataController* data = _dataController.Get();
    // A token that is already set means the listener is in place, so a second call adds nothing.
    if (!data || configsLoaded_) return;
    configsLoaded_ = data->OnConfigsLoaded.Add(this, [this] { TakeTriggerConfigs(); });
}

void QuestPlayerStatsChecker::Unsubscribe() {
    if (Data::QuestDataController* data = _dataController.Get(); data && configsLoaded_)
        data->OnConfigsLoaded.Remove(configsLoaded_);
    // Cleared even when the controller is gone, so that the next Subscribe can add the listener
    // again.
    configsLoaded_ = {};
}

void QuestPlayerStatsChecker::TakeTriggerConfigs() {
    Data::QuestDataController* data = _dataController.Get();
    if (!data || !data->QuestGivers()) return;
    for (const auto& giver : *data->QuestGivers()) {
        if (!giver) continue;
        for (const auto& [name, expected] : giver->Triggers)
            if (name.find("Stats") != std::string::npos) _triggers.try_emplace(name, expected);
    }
}

bool QuestPlayerStatsChecker::DoCheck(int threshold, bool above, float fraction) {
    // to 1/10000 of a percent, so a stat at 30 % reads 30 whatever the float rounding of its fraction
    const double percent = std::round(static_cast<double>(fraction) * 1000000.0) / 10000.0;
    // Strict both ways: a fraction of 0.3 gives exactly 30, so with threshold 30 neither "above"
    // nor "below" holds.
    return above ? threshold < percent : percent < threshold;
}

void QuestPlayerStatsChecker::CheckWords(const std::map<std::string, float>& fractions) {
    // a copy: a listener of the signal may change the taken triggers
    const auto triggers = _triggers;
    for (const auto& [name, expected] : triggers) {
        auto trigger = ParseTrigger(name, _separator);
        // Names that contain "Stats" but do not parse are kept in the map and skipped here without
        // a log entry.
        if (!trigger) continue;
        auto fraction = fractions.find(trigger->word);
        if (fraction == fractions.end()) continue;
        // The full trigger name is fired, since that is the name a giver looks up; the expected
        // flag plays no part here and is compared in AutoQuestGiver.
        if (DoCheck(trigger->threshold, trigger->above, fraction->second) && _playerSignal)
            _playerSignal->Fire(name, "");
    }
}

void QuestPlayerStatsChecker::CheckHealth(const Ranged& health, bool) {
    CheckWords({{"StatsHealth", health.Percents()}});
}
// Uses the word "StatsFood", while CheckStats reports its eat value as "StatsEat"; a trigger
// answers only to the word it is written with.
void QuestPlayerStatsChecker::CheckHunger(const Ranged& hunger, bool) {
    CheckWords({{"StatsFood", hunger.Percents()}});
}
void QuestPlayerStatsChecker::CheckThirst(const Ranged& thirst, bool) {
    CheckWords({{"StatsWater", thirst.Percents()}});
}
void QuestPlayerStatsChecker::CheckEnergy(const Ranged& energy, bool) {
    CheckWords({{"StatsEnergy", energy.Percents()}});
}

void QuestPlayerStatsChecker::CheckStats(float, float eat, float health, float water) {
    CheckWords({{"StatsHealth", health}, {"StatsEat", eat}, {"StatsWater", water}});
}

}  // namespace Systems::QuestSystem
