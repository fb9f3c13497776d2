/*
 * Hands each text straight to the engine's preference store and back, with no cache, key prefix or
 * conversion of its own in between.
 */
#include "Architecture/Providers/State/PlayerPrefsDataStorage.h"

#include "engine/prefs/Prefs.h"

namespace Architecture::State::Providers {

void PlayerPrefsDataStorage::SetString(const std::string& key, const std::string& value) {
    Engine::Prefs::SetString(key, value);
}

std::string PlayerPrefsDataStorage::GetString(const std::string& key, const std::string& defaultValue) {
    return Engine::Prefs::GetString(key, defaultValue);
}

}  // namespace Architecture::State::Providers
