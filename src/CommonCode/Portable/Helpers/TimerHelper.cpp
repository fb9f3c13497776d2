#include "CommonCode/Portable/Helpers/TimerHelper.h"

#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Helpers {

ENGINE_TYPE(TimerHelper, "Patterns.Portable.Helpers.TimerHelper");

void TimerHelper::Initialize() {
    Timer.Launch(false);
    OnStateChanged.Invoke(true);
}

void TimerHelper::OnFrame() {
    if (!Timer.IsLaunched() || Timer.ElapsedTime() <= Time) return;
    Timer.Clear();
    OnStateChanged.Invoke(false);
}

}  // namespace Patterns::Portable::Helpers
