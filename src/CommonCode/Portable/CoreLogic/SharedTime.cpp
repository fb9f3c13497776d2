/*
 * Answers timestamps from the wall clock or from the boot clock plus an offset, as UseSyncedTime
 * selects. The state is static, so one SyncTime call serves every caller, and it has to come
 * before the synchronised path can answer.
 */
#include "CommonCode/Portable/CoreLogic/SharedTime.h"

#include "CommonCode/Portable/CoreLogic/SystemTimer.h"

namespace Olm::Tavisham::CoreLogic {

bool SharedTime::UseSyncedTime = false;
bool SharedTime::Synced = false;
std::int64_t SharedTime::_diff = 0;
Engine::Event<> SharedTime::UnsyncTimeDetect;

std::int64_t SharedTime::GetTimestamp() {
    if (UseSyncedTime) return GetSyncedTimestamp();
    // A tick is 100 ns, so 10000 of them make a millisecond.
    return Engine::DateTime::UtcNow().Ticks() / 10000;
}

std::int64_t SharedTime::GetSyncedTimestamp() {
    std::int64_t t = GetTicks();
    if (Synced) return t - _diff;
    // Raised before the throw, so listeners hear of it although the caller gets no value.
    UnsyncTimeDetect.Raise();
    throw TimeUnsyncedError();
}

std::int64_t SharedTime::GetTicks() { return SystemTimer::GetTimeMsSinceStartup(); }

void SharedTime::SyncTime(std::int64_t sended, std::int64_t recieved) {
    // With sended 5000 and recieved 900000 the difference is -895000, so a later boot reading of
    // 6000 gives 901000.
    _diff = sended - recieved;
    Synced = true;
}

Engine::DateTime SharedTime::DateTimeFromMs(std::int64_t ms) { return Engine::DateTime(ms * 10000); }

void SharedTime::Reset() {
    UseSyncedTime = false;
    Synced = false;
    _diff = 0;
    UnsyncTimeDetect.Clear();
}

}  // namespace Olm::Tavisham::CoreLogic
