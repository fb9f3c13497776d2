// The session verbs of the world's resting objects: sleeping in a bed and reading a sign. Each works
// the option through the interaction button, then the dialog it opens.
#include <algorithm>

#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Game/Modules/GameInteractables/SleepingPlaceModule.h"
#include "PlayActions.h"
#include "SessionRunner.h"
#include "SessionScript.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace AppHost {

namespace PlayActions {

namespace {

// Plays the two resting verbs in a fixed order: approach the named object, hold the interaction on
// its option, wait for the dialog, then press one of its buttons; sleeping also waits until the
// sleep is over. The PlayActions helpers look up the dialog and the beds again on each call, so a
// wait can poll them without keeping pointers between frames. The flag for size picks the small
// dialog for sleep and the large one for signs. A step that fails leaves by throwing StepFailed.
Dialogue::GameDialogUIConroller* ShownDialog(bool large) {
    auto* host = Dialogue::GameDialogInstance::Instance();
    auto* dialog =
        host ? host->GetDialog(large ? Dialogue::GameDialog::Size::Large : Dialogue::GameDialog::Size::Small) : nullptr;
    return dialog && dialog->Owner()->ActiveInHierarchy() ? dialog : nullptr;
}

}  // namespace

bool DialogShown(bool large) { return ShownDialog(large) != nullptr; }

// Reports through its result instead of throwing: empty means the click was made, other text is
// the reason, which both callers wrap in StepFailed. A button that exists but is inactive is
// refused like a missing one.
std::string ClickDialogButton(bool large, bool action) {
    auto* dialog = ShownDialog(large);
    if (!dialog) return "the dialog is not shown";
    Engine::Button* button = action ? dialog->ActionButton.Get() : dialog->CloseButton.Get();
    if (!button || !button->Owner()->ActiveInHierarchy()) return "the dialog has no such button";
    button->Click();
    return {};
}

bool SleepEnded(const std::string& name) {
    using Game::Interaction::GameInteractables::SleepingPlaceModule;
    const auto places = Engine::Runtime::Current().FindObjectsOfType<SleepingPlaceModule>();
    // Beds may share a name, so one that is still sleeping keeps the wait going; when no bed has
    // the name, the result is true.
    return std::none_of(places.begin(), places.end(), [&](SleepingPlaceModule* place) {
        return place->Owner()->Name() == name && place->IsSleeping();
    });
}

}  // namespace PlayActions

void SessionRunner::SleepIn(const SessionStep& step) {
    Approach(step.argument, "sleep in", [](Engine::SceneObject&) { return true; });
    HoldTarget(step.argument, "Sleep");
    if (!WaitFor([] { return PlayActions::DialogShown(false); })) throw StepFailed{"the dialog did not open"};
    if (std::string problem = PlayActions::ClickDialogButton(false, true); !problem.empty()) throw StepFailed{problem};
    if (!WaitFor([&] { return PlayActions::SleepEnded(step.argument); }))
        throw StepFailed{"the sleep did not end" + TimedOut()};
}

void SessionRunner::Read(const SessionStep& step) {
    Approach(step.argument, "read", [](Engine::SceneObject&) { return true; });
    HoldTarget(step.argument, "Read");
    if (!WaitFor([] { return PlayActions::DialogShown(true); })) throw StepFailed{"the dialog did not open"};
    // The sign is answered with the close button, and the step ends with the click, without
    // waiting for the dialog to go.
    if (std::string problem = PlayActions::ClickDialogButton(true, false); !problem.empty()) throw StepFailed{problem};
}

}  // namespace AppHost
