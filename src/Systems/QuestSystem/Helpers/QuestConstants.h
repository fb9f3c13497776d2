#pragma once
// Keys the quest system shares: run-time entries of a condition's AdditionalData, counter
// prefixes, localization keys, reward types and document parameters.
#include <string>

namespace Systems::QuestSystem::Helpers {

struct QuestConstants {
    // run-time entries of a condition
    static inline const std::string ADDITIONAL_PROGRESS = "progress";
    static inline const std::string ADDITIONAL_PROGRESS_PERCENT = "progress_percent";
    static inline const std::string CONDITION_COMPLETE = "c_complete";
    // counter key prefixes
    static inline const std::string OBSERVER_EAT = "o_eat";
    static inline const std::string OBSERVER_PLACE = "o_place";
    static inline const std::string OBSERVER_CRAFT = "o_craft";
    static inline const std::string OBSERVER_GET_ITEM = "o_getItem";
    static inline const std::string OBSERVER_HAS_ITEM = "o_hasItem";
    static inline const std::string OBSERVER_FEED = "o_feed";
    static inline const std::string OBSERVER_SLEEP = "o_sleep";
    // localization keys of a quest
    static inline const std::string LOCALIZATION_TITLE_KEY = "Title";
    static inline const std::string LOCALIZATION_PHRASE_KEY = "Phrase";
    // reward types
    static inline const std::string REWARD_COINS = "Coins";
    static inline const std::string REWARD_EXP = "Exp";
    static inline const std::string REWARD_ITEM = "Item";
    static inline const std::string REWARD_QUEST = "Quest";
    // document parameters of a condition
    static inline const std::string ADDITIONAL_COUNT = "Count";
    static inline const std::string ADDITIONAL_LEVEL = "Level";
    static inline const std::string ADDITIONAL_SPRITE_NAME = "SpriteName";
    static inline const std::string ADDITIONAL_NAME = "Name";
    static inline const std::string ADDITIONAL_CATEGORY = "Category";
};

}  // namespace Systems::QuestSystem::Helpers
