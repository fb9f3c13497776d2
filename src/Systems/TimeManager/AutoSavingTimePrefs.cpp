/*
 * Caches a start date in memory and mirrors each change to the preferences as text. The minimum
 * date stands for "not set", both in the cache and in the answers.
 */
#include "Systems/TimeManager/AutoSavingTimePrefs.h"

#include "Systems/TimeManager/TimeManager.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"

using Engine::DateTime;
using Engine::Prefs;

namespace Systems::TimeManager {

AutoSavingTimePrefs::AutoSavingTimePrefs(std::string saveKey) : SaveKey(std::move(saveKey)) {
    Engine::Debug::Log("[AutoSavingTime] Create Event| Key : " + SaveKey + " , Value " + Prefs::GetString(SaveKey));
}

DateTime AutoSavingTimePrefs::StartTime() {
    // After a failed parse the cache stays at the minimum, so every later call reads and logs
    // again.
    if (_startTime == DateTime::MinValue() && Prefs::HasKey(SaveKey)) {
        const std::string text = Prefs::GetString(SaveKey);
        if (auto parsed = DateTime::Parse(text))
            _startTime = *parsed;
        else
            Engine::Debug::LogError("[AutoSavingTime] Cant Parse " + SaveKey + " : \"" + text + "\"");
    }
    return _startTime;
}

void AutoSavingTimePrefs::SetStartTime(DateTime value) {
    _startTime = value;
    Prefs::SetString(SaveKey, value.ToString());
}

// An unset start is the minimum date and therefore counts as started; IsInitialized tells the two
// cases apart.
bool AutoSavingTimePrefs::IsStarted() { return TimeManager::RuntimeTime() >= StartTime(); }

void AutoSavingTimePrefs::Delete() {
    Engine::Debug::Log("[TimeEvent] Timer Delete " + SaveKey);
    Prefs::DeleteKey(SaveKey);
}

}  // namespace Systems::TimeManager
