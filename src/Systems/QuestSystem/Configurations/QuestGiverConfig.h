#pragma once
// One quest giver: the quest it starts and its triggers (event name -> whether the event must have
// been recorded). A name holding "Stats" is also a player-stats trigger "StatsWord|percent|bool".
#include <cstdint>
#include <map>
#include <string>

namespace Systems::QuestSystem::Configurations {

class QuestGiverConfig {
public:
    std::int32_t QuestID = 0;
    std::map<std::string, bool> Triggers;
};

}  // namespace Systems::QuestSystem::Configurations
