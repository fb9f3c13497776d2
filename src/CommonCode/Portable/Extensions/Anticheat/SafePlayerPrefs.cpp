/*
 * Stores each preference as a value plus a hash under a derived key, and compares the two on
 * reading. Setters write both entries; getters hash the value they read and return the caller's
 * default when the stored hash differs. The integer getter also logs a mismatch, while the float
 * and string getters stay quiet.
 */
#include "CommonCode/Portable/Extensions/Anticheat/SafePlayerPrefs.h"

namespace Patterns::Portable::Extensions::Anticheat {

using Engine::Prefs;

std::string SafePlayerPrefs::HashKey(const std::string& key) {
    return Engine::Invariant::FormatInt(Engine::TextHash(std::string(CompanionPrefix) + key));
}

bool SafePlayerPrefs::HasKey(const std::string& key) { return Prefs::HasKey(key) && Prefs::HasKey(HashKey(key)); }

void SafePlayerPrefs::DeleteKey(const std::string& key) {
    Prefs::DeleteKey(key);
    Prefs::DeleteKey(HashKey(key));
}

void SafePlayerPrefs::SetInt(const std::string& key, int value) {
    Prefs::SetInt(key, value);
    Prefs::SetInt(HashKey(key), Engine::IntHash(value));
}

int SafePlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    // Leaving here keeps a key that was never written, or lacks its companion, from being logged
    // as modified.
    if (!HasKey(key)) return defaultValue;
    const int value = Prefs::GetInt(key, defaultValue);
    if (Prefs::GetInt(HashKey(key), 0) == Engine::IntHash(value)) return value;
    LogModified(key);
    return defaultValue;
}

void SafePlayerPrefs::SetFloat(const std::string& key, float value) {
    Prefs::SetFloat(key, value);
    Prefs::SetInt(HashKey(key), Engine::FloatHash(value));
}

float SafePlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const float value = Prefs::GetFloat(key, defaultValue);
    // A missing key needs no separate check: the value read is then already the default, so both
    // branches return the same.
    return Prefs::GetInt(HashKey(key), 0) == Engine::FloatHash(value) ? value : defaultValue;
}

void SafePlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Prefs::SetString(key, value);
    // The companion is an int whatever the type of the value, so each getter can fetch it with
    // GetInt.
    Prefs::SetInt(HashKey(key), Engine::TextHash(value));
}

std::string SafePlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::string value = Prefs::GetString(key, defaultValue);
    return Prefs::GetInt(HashKey(key), 0) == Engine::TextHash(value) ? value : defaultValue;
}

int SafePlayerPrefs::GetHash(const std::string& key) { return Prefs::GetInt(HashKey(key), 0); }

void SafePlayerPrefs::LogModified(const std::string& key) { Engine::Debug::LogError(key + " Has Been Modified"); }

}  // namespace Patterns::Portable::Extensions::Anticheat
