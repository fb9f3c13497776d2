#pragma once
// A persisted timer on the game clock: it starts `Wait` minutes after it is first created and lasts
// `Duration` minutes (0 or less: never ends). The start and end dates live in the device preferences
// under SaveKey and SaveKey + "_END", so an event survives restarts and is shared by all slots.
#include <string>

#include "engine/text/DateTime.h"

namespace Systems::TimeManager {

class TimeEvent {
public:
    static constexpr int DAY_LONG = 1440;
    static constexpr const char* EndPostFix = "_END";

    TimeEvent(std::string saveKey, float wait, float eventDuration);

    std::string SaveKey;
    float Wait = 0.0f;
    float Duration = 0.0f;
    Engine::DateTime StartTime;
    Engine::DateTime EndTime;

    std::string EndSaveKey() const { return SaveKey + EndPostFix; }

    // Loads the stored dates, or creates and stores new ones when there are none (or the stored
    // start is unreadable). `notify` changes nothing.
    void Initialization(bool notify);
    // True when a readable start was found under SaveKey. An unreadable start is logged and answers
    // false; an unreadable end leaves EndTime as it was.
    bool Load();
    void Create(bool notify);
    // Removes the start entry only; the "_END" entry stays until the next Create overwrites it.
    void Delete();
    // Drops a pending DelayedTimerInitialization subscription of this event.
    void Dispose();
    void DelayedTimerInitialization(Engine::DateTime dateTime);

    bool IsInited() const { return StartTime != Engine::DateTime::MinValue(); }
    bool IsStarted() const;
    bool IsEnded() const;
    bool IsActive() const { return IsStarted() && !IsEnded(); }
    int MinutesFromStart() const;
    int SecondsToStart() const;
    int SecondsToEnd() const;
    float SecondsFromStart() const;
    // The time left as "hh:mm:ss" (no days, no sign).
    std::string SecondsToEndString() const;

private:
    Engine::DateTime EndOfDuration() const { return StartTime.AddMinutes(Duration); }
};

}  // namespace Systems::TimeManager
