// The session verbs of the shop's screens: a tab of the shop, the slot and the confirmation's "Buy"
// of an item (buy NAME), the confirmation's "Open" of a bought box, and the rate-us answers.
#include <string>

#include "Game/Shop/ShopConfirmationUIController.h"
#include "Game/Shop/ShopController.h"
#include "Game/Shop/ShopMenuUIController.h"
#include "Game/Shop/ShopTabsUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/ShopCanvasUIController.h"
#include "SessionRunner.h"
#include "SessionScript.h"
#include "Systems/RateUs/RateUsController.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/ui/Selectable.h"

namespace AppHost {

namespace {

// Drives the shop's screens for the session: it opens the shop, selects a tab, finds and presses
// an item's slot, confirms the purchase, opens a bought box and answers the rate-us prompt. Buying
// takes two calls in order: ShowShopSlot brings the item's slot on screen and makes the refusals,
// then PressShopSlot clicks it and, if the confirmation appears, its Buy. Controllers are looked
// up again in each method rather than stored. Problems are thrown as StepFailed.
bool ShopIsRoot() {
    auto* screens = Game::UI::GameUIManager::Instance();
    auto* shop = screens ? screens->GetController<Game::UI::ShopCanvasUIController>() : nullptr;
    return shop && shop->IsActive();
}

// An object without a Selectable counts as usable as long as it is active; a null object does not,
// so callers can pass a lookup's result unchecked.
bool Interactable(Engine::SceneObject* object) {
    auto* selectable = object ? object->GetComponent<Engine::Selectable>() : nullptr;
    return object && object->ActiveInHierarchy() && (!selectable || selectable->IsInteractable());
}

}  // namespace

ShopMenuUIController* SessionRunner::ShopList() const { return runtime_.FindObjectOfType<ShopMenuUIController>(); }

ShopTabsUIController* SessionRunner::ShopTabs() const { return runtime_.FindObjectOfType<ShopTabsUIController>(); }

void SessionRunner::ClickShopTab(const std::string& name) {
    ShopTabsUIController* tabs = ShopTabs();
    if (!tabs) throw StepFailed{"the shop has no tab bar"};
    ShowTabView* tab = tabs->FindTab(name);
    if (!tab) throw StepFailed{"the shop has no tab " + name};
    if (!tab->Owner()->ActiveInHierarchy()) throw StepFailed{"the shop's tab " + name + " is hidden"};
    Click(tab->Owner(), "the shop's tab " + name);
}

void SessionRunner::ShopTab(const SessionStep& step) {
    if (!ShopIsRoot()) throw StepFailed{"the shop is not the screen shown (open Shop first)"};
    ClickShopTab(step.argument);
    // The tab number is only logged; a scene without the list does not fail the step.
    if (ShopMenuUIController* list = ShopList())
        Engine::Debug::Log("[Session] shop tab " + step.argument + ": tab " + std::to_string(list->CurrentTab()));
}

// Null has one meaning here: the scene lacks the shop's list or its tabs, and the caller should
// buy through the controller directly. Every other obstacle throws.
Engine::SceneObject* SessionRunner::ShowShopSlot(const ShopPivot& pivot) {
    ShopMenuUIController* list = ShopList();
    if (!list || !ShopTabs()) return nullptr;
    if (!ShopIsRoot()) {
        // Reuses the "open" verb with a step built by hand, of which only the argument is set,
        // then waits because the shop need not be the root screen right after the click.
        SessionStep open;
        open.argument = "Shop";
        OpenMenu(open);
        if (!WaitFor(ShopIsRoot)) throw StepFailed{"the shop did not open" + TimedOut()};
    }
    ShopController* shop = ShopController::Instance();
    std::string tabName;
    // The item stores the id of its tab while ClickShopTab needs a name, so the category with the
    // same id supplies it. The name stays empty when no category matches.
    for (const auto& category : shop->ShopModel()->GetCategories())
        if (category && category->Id == pivot.Tab) tabName = category->Name;
    if (tabName.empty()) throw StepFailed{"no shop tab lists " + pivot.ShopName};
    // The tab is clicked only when another one is current or the list is inactive.
    if (list->CurrentTab() != pivot.Tab || !list->IsActive()) ClickShopTab(tabName);
    Engine::SceneObject* slot = nullptr;
    // A slot is found by the item's ShopName below one of the rows. The search does not stop at a
    // hit, so the last matching row wins.
    for (auto* row : list->Rows())
        if (auto* found = row->GetTransform().Find(pivot.ShopName)) slot = found->Owner();
    if (!slot || !slot->ActiveInHierarchy()) throw StepFailed{"refused (" + pivot.ShopName + " is not listed)"};
    auto* slotView = slot->GetComponent<Patterns::Portable::UI::UISlot::SimpleUISlot>();
    // A slot whose click event has no listeners would swallow the press, so the purchase is
    // refused here, before Buy subscribes to anything.
    if (!slotView || !slotView->ButtonModule() || slotView->ButtonModule()->OnClick().Empty())
        throw StepFailed{"refused (its slot has no click while its cooldown runs)"};
    return slot;
}

void SessionRunner::PressShopSlot(const ShopPivot& pivot, Engine::SceneObject* slot) {
    Click(slot, "the shop slot of " + pivot.ShopName);
    ShopMenuUIController* list = ShopList();
    // The panel counts only when it is active and shows the same ShopId; one showing another item
    // must not be confirmed. Otherwise the slot click was the whole action.
    ShopConfirmationUIController* panel = list ? list->ConfirmationUiController.Get() : nullptr;
    // A store slot of a single item buys at once.
    if (!panel || !panel->IsActive() || !panel->Pivot() || panel->Pivot()->ShopId != pivot.ShopId) return;
    ShopConfirmationView* view = panel->ActiveView();
    // A missing view or button leaves this null, which Interactable turns into the same refusal as
    // a disabled Buy.
    Engine::SceneObject* buy = view && view->ButtonModule() ? view->ButtonModule()->Owner() : nullptr;
    if (!Interactable(buy)) throw StepFailed{"refused (the confirmation's Buy is disabled)"};
    Click(buy, "the confirmation's Buy");
}

void SessionRunner::OpenBox(const SessionStep& step) {
    ShopMenuUIController* list = ShopList();
    ShopConfirmationUIController* panel = list ? list->ConfirmationUiController.Get() : nullptr;
    // The script gives only a name, so the panel is matched by ShopName here, not by ShopId.
    if (!panel || !panel->IsActive() || !panel->Pivot() || panel->Pivot()->ShopName != step.argument)
        throw StepFailed{"the confirmation of " + step.argument + " is not shown (buy it first)"};
    auto* open = panel->PackOpenButton.Get();
    if (!open || !Interactable(open->Owner()))
        throw StepFailed{"refused (Open is disabled: no " + step.argument + " in the inbox)"};
    Click(open->Owner(), "the confirmation's Open");
}

void SessionRunner::RateUs(const SessionStep& step) {
    using Systems::RateUs::RateUsController;
    const std::string scene = RateUsController::WindowScene;
    // A prompt that is not loaded is no failure: the step logs it and ends.
    if (!SceneLoaded(scene)) {
        Engine::Debug::Log("[Session] rate us " + step.argument + ": no prompt is shown");
        return;
    }
    // Any answer other than "yes" or "no" presses Later. For "yes" the path searched ends in
    // "/Canvas/Rate us/Yes".
    const std::string button = step.argument == "yes" ? "Yes" : step.argument == "no" ? "No" : "Later";
    Click(driver_.Find(scene + "/Canvas/Rate us/" + button), "the rate-us prompt's " + button);
    // The click is complete only when the prompt's scene has been unloaded.
    if (!WaitFor([&] { return !SceneLoaded(scene); }))
        throw StepFailed{"the rate-us prompt did not close" + TimedOut()};
}

}  // namespace AppHost
