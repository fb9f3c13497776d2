/*
 * Binds the boot clock to a replaceable function object, so callers read whichever source is
 * currently assigned.
 */
#include "CommonCode/Portable/CoreLogic/SystemTimer.h"

#include "engine/core/Clock.h"

namespace Olm::Tavisham::CoreLogic {

std::function<std::int64_t()> SystemTimer::GetTimeMsSinceStartup = [] { return Engine::Clock::BootTimeMs(); };

}  // namespace Olm::Tavisham::CoreLogic
