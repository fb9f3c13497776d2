#pragma once
// A timestamp source that can be held at a fixed value.
#include <cstdint>

#include "CommonCode/Portable/CoreLogic/SharedTime.h"

namespace Olm::Tavisham::CoreLogic {

class SharedLogicTime {
public:
    void LockTime(std::int64_t value) {
        _lockedTimeValue = value;
        _timeLocked = true;
    }
    void UnlockTime() { _timeLocked = false; }
    std::int64_t GetTimeStamp() const { return _timeLocked ? _lockedTimeValue : SharedTime::GetTimestamp(); }

private:
    bool _timeLocked = false;
    std::int64_t _lockedTimeValue = 0;
};

}  // namespace Olm::Tavisham::CoreLogic
