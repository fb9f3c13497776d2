#include "CommonCode/Patterns/UpdateManager.h"

#include "engine/core/Runtime.h"

namespace Extensions {

namespace {
float GameTime() { return static_cast<float>(Engine::Runtime::Current().Time().time); }
}  // namespace

void UpdateManager::OnFrame() {
    if (!FrameUpdate.Empty()) FrameUpdate.Raise();
    if (GameTime() - LogicUpdateTime > 0.7f) {
        if (!LogicUpdate.Empty()) LogicUpdate.Raise();
        LogicUpdateTime = GameTime();
    }
    if (GameTime() - ActionsUpdateTime > 0.1f) {
        if (!ActionsUpdate.Empty()) ActionsUpdate.Raise();
        ActionsUpdateTime = GameTime();
    }
}

}  // namespace Extensions
