// The session verb of the daily bonus: the reward screen's take and close buttons.
#include "SessionRunner.h"
#include "SessionScript.h"
#include "Systems/DailyBonus/DailyBonusController.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace AppHost {

void SessionRunner::TakeDailyBonus(const SessionStep& /*step*/) {
    using Services::DailyBonus::DailyBonusController;
    const std::string scene = DailyBonusController::SceneName;
    auto waiting = [] {
        DailyBonusController* controller = DailyBonusController::Instance();
        auto* model = controller ? controller->Model() : nullptr;
        return model && model->IsNextRewardAvailable();
    };
    // The menu's check loads the screen at the end of its frame when a reward waits.
    if (!WaitFor([&] { return SceneLoaded(scene) || !waiting(); }))
        throw StepFailed{"a daily reward waits but its screen did not load" + TimedOut()};
    if (!SceneLoaded(scene) || !waiting()) {
        Engine::Debug::Log("[Session] no daily reward waits");
        return;
    }
    auto find = [this](const char* name) { return driver_.Find(std::string("DailyBonus/Canvas/Panel/") + name); };
    Click(find("Take"), "the daily bonus's take button");
    if (!WaitFor([&] { return !waiting(); })) throw StepFailed{"the daily reward was not taken" + TimedOut()};
    if (!WaitFor([&] { return find("Close") && find("Close")->ActiveInHierarchy(); }))
        throw StepFailed{"the daily bonus's close button did not show" + TimedOut()};
    Click(find("Close"), "the daily bonus's close button");
    if (!WaitFor([&] { return !SceneLoaded(scene); }))
        throw StepFailed{"the daily bonus's screen did not close" + TimedOut()};
}

}  // namespace AppHost
