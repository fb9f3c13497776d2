#include "CommonCode/Patterns/UpdateManager.h"

#include "engine/core/Runtime.h"

namespace Extensions {

namespace {
float GameTime() { return static_cast<float>(Engine::Runtime::Current().Time().time); }

// A float frame delta of 1/60 s is a hair longer than 1/60, so 42 such frames add up to a little more
// than 0.7 s; differences this small are rounding, not time that passed.
constexpr float kRounding = 1e-5f;

bool MoreThan(float last, float interval) { return GameTime() - last > interval + kRounding; }
}  // namespace

void UpdateManager::OnFrame() {
    if (!FrameUpdate.Empty()) FrameUpdate.Raise();
    if (MoreThan(LogicUpdateTime, LogicInterval)) {
        if (!LogicUpdate.Empty()) LogicUpdate.Raise();
        LogicUpdateTime = GameTime();
    }
    if (MoreThan(ActionsUpdateTime, ActionsInterval)) {
        if (!ActionsUpdate.Empty()) ActionsUpdate.Raise();
        ActionsUpdateTime = GameTime();
    }
}

}  // namespace Extensions
