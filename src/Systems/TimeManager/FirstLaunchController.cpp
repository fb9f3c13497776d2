/*
 * Waits for the game clock's announcement while enabled and stores the announced time under a
 * fixed key. Later announcements find the key and change nothing.
 */
#include "Systems/TimeManager/FirstLaunchController.h"

#include "Systems/TimeManager/TimeManager.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"

using Engine::DateTime;
using Engine::Prefs;
using Systems::TimeManager::TimeManager;

DateTime FirstLaunchController::FirstLaunchTime() {
    if (!Prefs::HasKey(FIRST_LAUNCH_KEY)) return DateTime::Now();
    const std::string text = Prefs::GetString(FIRST_LAUNCH_KEY);
    if (auto stored = DateTime::Parse(text)) return *stored;
    Engine::Debug::LogError(std::string("[FirstLaunchController] Cant Parse ") + FIRST_LAUNCH_KEY + " : \"" + text +
                            "\"");
    // Unreadable text gives the same answer as a missing key, but the stored text is left in
    // place.
    return DateTime::Now();
}

void FirstLaunchController::SetFirstLaunchTime(DateTime value) {
    // Only the key's presence counts, so even text that cannot be parsed is not overwritten.
    if (Prefs::HasKey(FIRST_LAUNCH_KEY)) return;
    Prefs::SetString(FIRST_LAUNCH_KEY, value.ToString());
}

void FirstLaunchController::OnEnable() {
    subscription_ = TimeManager::OnTimeInitialized.Add(this, &FirstLaunchController::SetFirstLaunch);
}

void FirstLaunchController::OnDisable() {
    TimeManager::OnTimeInitialized.Remove(subscription_);
    subscription_ = {};
}
