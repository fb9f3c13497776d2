#pragma once
// A millisecond clock on the device's wall clock, or synchronised with a server: a synchronised
// timestamp continues the server's clock at the pace of the boot clock, so changing the device's
// wall clock does not move it.
#include <cstdint>
#include <stdexcept>

#include "engine/events/Event.h"
#include "engine/text/DateTime.h"

namespace Olm::Tavisham::CoreLogic {

// Asked for a synchronised timestamp before any synchronisation.
class TimeUnsyncedError : public std::runtime_error {
public:
    TimeUnsyncedError() : std::runtime_error("Time unsynced with server") {}
};

class SharedTime {
public:
    static constexpr std::int32_t MagicTimeUnworking = 120000;

    static bool UseSyncedTime;
    static bool Synced;
    static Engine::Event<> UnsyncTimeDetect;

    // Milliseconds since 0001-01-01 00:00:00 UTC (or the synchronised clock when UseSyncedTime).
    static std::int64_t GetTimestamp();
    // Throws TimeUnsyncedError (after raising UnsyncTimeDetect) before SyncTime.
    static std::int64_t GetSyncedTimestamp();
    // Milliseconds since boot.
    static std::int64_t GetTicks();
    // `sended`: a boot-clock reading; `recieved`: the server's timestamp of the same moment.
    static void SyncTime(std::int64_t sended, std::int64_t recieved);
    static std::int64_t GetDiffWithServer() { return _diff; }
    static Engine::DateTime DateTimeFromMs(std::int64_t ms);
    // Toward zero.
    static std::int64_t FromMSToSec(std::int64_t time) { return time / 1000; }
    static Engine::DateTime GetDateTime() { return DateTimeFromMs(GetTimestamp()); }

    // Back to the state at start (tests, a new run).
    static void Reset();

private:
    static std::int64_t _diff;
};

}  // namespace Olm::Tavisham::CoreLogic
