/*
 * Keeps a start date in the preferences and answers questions about it by comparing it with
 * TimeManager::RuntimeTime() at each call. Initialization fills the dates, from the store if it
 * can and through Create otherwise, so it belongs before the queries. Nothing ticks here:
 * replacing the clock source changes the answers at once.
 */
#include "Systems/TimeManager/TimeEvent.h"

#include "Systems/TimeManager/TimeManager.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"

using Engine::DateTime;
using Engine::Prefs;

namespace Systems::TimeManager {

namespace {
// Whole units of a span, truncated toward zero and kept inside the int range.
int Whole(double value) {
    // The limits are tested before the cast because converting a double outside the int range is
    // undefined. The lowest int is written as a difference since 2147483648 itself does not fit an
    // int.
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(value);
}
}  // namespace

TimeEvent::TimeEvent(std::string saveKey, float wait, float eventDuration)
    : SaveKey(std::move(saveKey)), Wait(wait), Duration(eventDuration) {}

// The pending subscription goes first, so a later time announcement cannot overwrite the start
// that is loaded or created here.
void TimeEvent::Initialization(bool notify) {
    Dispose();
    if (!Load()) Create(notify);
}

bool TimeEvent::Load() {
    if (!Prefs::HasKey(SaveKey)) return false;
    const std::string startText = Prefs::GetString(SaveKey);
    auto start = DateTime::Parse(startText);
    if (!start) {
        // A half-read event would never start nor be re-created: start it afresh instead.
        Engine::Debug::LogError("[TimeEvent] Cant Parse Start " + SaveKey + " : \"" + startText + "\"");
        return false;
    }
    StartTime = *start;
    if (auto end = DateTime::Parse(Prefs::GetString(EndSaveKey()))) EndTime = *end;
    return true;
}

void TimeEvent::Create(bool /*notify*/) {
    StartTime = TimeManager::RuntimeTime().AddMinutes(Wait);
    EndTime = StartTime.AddMinutes(Duration);
    Prefs::SetString(SaveKey, StartTime.ToString());
    Prefs::SetString(EndSaveKey(), EndTime.ToString());
}

// Load looks for this entry first, so without it the next Initialization creates a new event.
void TimeEvent::Delete() { Prefs::DeleteKey(SaveKey); }

void TimeEvent::Dispose() { TimeManager::OnTimeInitialized.RemoveAll(this); }

void TimeEvent::DelayedTimerInitialization(DateTime /*dateTime*/) {
    Dispose();
    StartTime = TimeManager::RuntimeTime().AddMinutes(Wait);
    Prefs::SetString(SaveKey, StartTime.ToString());
}

bool TimeEvent::IsStarted() const { return TimeManager::RuntimeTime() >= StartTime; }

// Compares whole minutes strictly: with Duration 10, an event 10 minutes and 59 seconds old counts
// 10 and has not ended; at 11 minutes it has.
bool TimeEvent::IsEnded() const { return Duration > 0.0f && Duration < static_cast<float>(MinutesFromStart()); }

int TimeEvent::MinutesFromStart() const { return Whole((TimeManager::RuntimeTime() - StartTime).TotalMinutes()); }

int TimeEvent::SecondsToStart() const { return Whole((StartTime - TimeManager::RuntimeTime()).TotalSeconds()); }

int TimeEvent::SecondsToEnd() const { return Whole((EndOfDuration() - TimeManager::RuntimeTime()).TotalSeconds()); }

float TimeEvent::SecondsFromStart() const {
    return static_cast<float>((StartTime - TimeManager::RuntimeTime()).Seconds());
}

std::string TimeEvent::SecondsToEndString() const {
    return (EndOfDuration() - TimeManager::RuntimeTime()).ToString("hh\\:mm\\:ss");
}

}  // namespace Systems::TimeManager
