/*
 * Gives each kind of text its own short lookup by passing a fixed prefix and the caller's key to
 * LocalizationController.
 */
#pragma once
// Lookups in the fixed key categories; a key without a text comes back as it is.
#include <string>

#include "Systems/Localization/LocalizationController.h"

namespace Systems::Localization {

class LocalizationHelper {
public:
    static std::string GetItemName(const std::string& engName) { return Get("Item.", engName); }
    static std::string GetTip(const std::string& engName) { return Get("Tips.", engName); }
    static std::string GetGameLane(const std::string& engName) { return Get("Game.", engName); }
    static std::string GetDialogueLane(const std::string& engName) { return Get("Dialog.", engName); }
    static std::string GetTutorialLane(const std::string& engName) { return Get("Tutorial.", engName); }
    static std::string GetTabName(const std::string& engName) { return Get("Tab.", engName); }
    static std::string GetFishingName(const std::string& engName) { return Get("Fishing.", engName); }
    static std::string GetDescriptionLane(const std::string& engName) { return Get("Description.", engName); }

private:
    // The parts are joined with nothing between them, so a category has to end in its dot: "Tab."
    // and "Shop" are looked up as "Tab.Shop". On a miss the caller gets "Shop", without the
    // prefix.
    static std::string Get(const char* category, const std::string& key) {
        return LocalizationController::GetValueWithinCategory(category, key);
    }
};

}  // namespace Systems::Localization
