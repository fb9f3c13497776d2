// The session's answers to the start-up's offer of cloud copies.
#include "Packages/Cloud/CloudLoaderController.h"
#include "Packages/Cloud/CloudLoaderUIController.h"
#include "SessionRunner.h"
#include "SessionScript.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace AppHost {

void SessionRunner::AnswerCloud(const SessionStep& step) {
    const bool restore = step.kind == SessionStep::Kind::RestoreCloud;
    auto* panel = runtime_.FindObjectOfType<Packages::Cloud::CloudLoaderUIController>();
    auto asked = [&] { return panel && panel->IsActive(); };
    // Passed: the operation is done (nothing was offered, or the offer was answered) or the start-up is over.
    auto passed = [&] {
        auto* operation = runtime_.FindObjectOfType<Packages::Cloud::CloudLoaderController>();
        return (operation && operation->IsDone()) || StartUpPassed();
    };
    if (!WaitFor([&] { return asked() || passed(); }))
        throw StepFailed{"the start-up did not offer the cloud copies" + TimedOut()};
    if (!asked()) throw StepFailed{"the start-up passed without offering cloud copies (the GAME PROGRESS panel)"};
    auto& slot = restore ? panel->buttonOk : panel->buttonCancel;
    auto* button = slot ? slot->ButtonModule() : nullptr;
    Click(button && button->Button() ? button->Button()->Owner() : nullptr,
          restore ? "the cloud panel's Ok button" : "the cloud panel's Cancel button");
    if (asked()) throw StepFailed{"the GAME PROGRESS panel is still shown after its button"};
}

}  // namespace AppHost
