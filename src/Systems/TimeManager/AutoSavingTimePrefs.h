#pragma once
// Keeps a start date under a device preference key.
#include <string>

#include "engine/text/DateTime.h"

namespace Systems::TimeManager {

class AutoSavingTimePrefs {
public:
    explicit AutoSavingTimePrefs(std::string saveKey);

    std::string SaveKey;

    // Loaded from the store on first need; an unreadable text is logged and reads as unset.
    Engine::DateTime StartTime();
    void SetStartTime(Engine::DateTime value);
    bool IsInitialized() { return StartTime() != Engine::DateTime::MinValue(); }
    bool IsStarted();
    void Delete();

private:
    Engine::DateTime _startTime;
};

}  // namespace Systems::TimeManager
