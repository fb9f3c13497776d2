// The session's verbs over the inventory grid: select a stack, and use, split or destroy it through
// the buttons under the grid, as a player presses them.
#include <string>

#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Dialogue/GameDialogUIConroller.h"
#include "Game/UI/InventoryItemButtonsUIController.h"
#include "Game/UI/InventoryUIController.h"
#include "SessionRunner.h"
#include "SessionScript.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace AppHost {

// Finds the stack by its item name, clicks its slot view and confirms that the grid took it as the
// active slot. PressItemButton builds on that selection, and the use, split and destroy verbs
// differ only in the button name they pass to it. Destroying needs one more press, on a small
// dialog that has to be waited for.
void SessionRunner::SelectItem(const SessionStep& step) {
    auto* grid = runtime_.FindObjectOfType<Game::UI::InventoryUIController>(true);
    if (!grid) throw StepFailed{"there is no inventory grid in this scene"};
    if (!grid->IsActive()) throw StepFailed{"the inventory menu is not shown"};
    // The first view whose record has the name is taken, so with two stacks of one item the later
    // one is not reached. A view without a record never matches.
    auto* view = grid->GetSlot([&](Game::UI::InventoryUIController::SimpleUISlot& s) {
        auto record = Game::UI::InventoryUIController::RecordOf(&s);
        return record && record->Name() == step.argument;
    });
    if (!view) throw StepFailed{"no slot view holds " + step.argument};
    Click(view->Owner(), "the slot view of " + step.argument);
    if (Game::UI::InventoryUIController::ActiveSlot() != view)
        throw StepFailed{"the slot view of " + step.argument + " did not become the selection"};
}

void SessionRunner::PressItemButton(const SessionStep& step, const char* which) {
    // A second click on the selected view could make a double click (its use): keep that selection.
    auto selected = Game::UI::InventoryUIController::RecordOf(Game::UI::InventoryUIController::ActiveSlot());
    // Compared by item name, not by slot: if another stack of the same item is selected already,
    // the button acts on that one.
    if (!selected || selected->Name() != step.argument) SelectItem(step);
    auto* buttons = runtime_.FindObjectOfType<Game::UI::InventoryItemButtonsUIController>(true);
    if (!buttons) throw StepFailed{"there are no item buttons in this scene"};
    const std::string name = which;
    // Any name other than "use" or "split" ends at the destroy button, so a new verb needs its own
    // branch here.
    Engine::Button* button = name == "use"     ? buttons->_useButton.Get()
                             : name == "split" ? buttons->_splitButton.Get()
                                               : buttons->_destroyButton.Get();
    // Hidden and disabled buttons are told apart, so that the failure says which of the two it
    // was.
    if (!button || !button->Owner()->ActiveInHierarchy()) throw StepFailed{"the " + name + " button is missing"};
    if (!button->IsInteractable()) throw StepFailed{"the " + name + " button is not interactable"};
    Click(button->Owner(), "the " + name + " button");
}

void SessionRunner::UseItem(const SessionStep& step) { PressItemButton(step, "use"); }

void SessionRunner::SplitItem(const SessionStep& step) { PressItemButton(step, "split"); }

void SessionRunner::DestroyItem(const SessionStep& step) {
    PressItemButton(step, "destroy");
    // Filled in by the predicate on each poll, so after a successful wait it points to the dialog
    // that was seen shown, and the final click can use it without another lookup.
    Dialogue::GameDialogUIConroller* dialog = nullptr;
    auto shown = [&] {
        auto* host = Dialogue::GameDialogInstance::Instance();
        dialog = host ? host->GetDialog(Dialogue::GameDialog::Size::Small) : nullptr;
        return dialog && dialog->IsActive() && dialog->ActionButton &&
               dialog->ActionButton->Owner()->ActiveInHierarchy();
    };
    if (!WaitFor(shown)) throw StepFailed{"the destroy confirmation did not show" + TimedOut()};
    Click(dialog->ActionButton->Owner(), "the confirmation's action button");
}

}  // namespace AppHost
