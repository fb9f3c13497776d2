// The session's verbs over the crafting panel: a recipe of the list, the check panel's "Craft" and the
// take panel's "Take". Every press goes through the UI as a player's would.
#include <any>
#include <memory>
#include <string>

#include "SessionRunner.h"
#include "SessionScript.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Core/DataBase/Classes/CraftPivot.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/UI/CraftBlueprintsUIController.h"
#include "Game/UI/CraftCheckUIController.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/UI/CraftUIController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace AppHost {

namespace {
// Drives the crafting screens by finding the wanted panel through the runtime, checking that it is
// active in the hierarchy, and handing its button's object to Click. SelectAny splits the select
// steps between the recipe list and the map. StartCraft needs the check panel already up and
// afterwards consults the crafting model, since a press alone proves nothing. The helper below
// counts a null object as hidden, so an unset reference is refused like an inactive one. Refusals
// leave as StepFailed, except in PressTakeIfShown, which answers with a bool.
bool Shown(const Engine::SceneObject* object) { return object && object->ActiveInHierarchy(); }
}  // namespace

void SessionRunner::SelectAny(const SessionStep& step) {
    if (step.kind == SessionStep::Kind::SelectRecipe) {
        SelectRecipe(step);
        return;
    }
    SelectOnMap(step);
}

void SessionRunner::SelectRecipe(const SessionStep& step) {
    auto* list = runtime_.FindObjectOfType<Game::UI::CraftBlueprintsUIController>(true);
    if (!list || !Shown(list->Owner())) throw StepFailed{"select recipe: the crafting panel is not shown"};
    auto* spawner = list->spawner.Get();
    if (spawner)
        for (const auto& entry : spawner->Spawned()) {
            auto* slot = dynamic_cast<Patterns::Portable::UI::UISlot::SimpleUISlot*>(entry.Get());
            auto* button = slot ? slot->ButtonModule() : nullptr;
            // The pointer form of any_cast gives null instead of throwing when clickData holds
            // another type. The test that follows therefore checks twice: for the cast, and for an
            // empty shared_ptr inside it.
            const auto* pivot =
                button ? std::any_cast<std::shared_ptr<Game::DataBase::Classes::CraftPivot>>(&button->clickData)
                       : nullptr;
            if (!pivot || !*pivot) continue;
            // A recipe is matched by the name of the item it makes, read from a record built for
            // one unit of its ResultId. If two recipes make the same item, the one spawned earlier
            // is clicked.
            const std::string name =
                Game::DataBase::Classes::ItemRecord::Builder::CreateRecord((*pivot)->ResultId, 1)->Name();
            if (name != step.argument) continue;
            Click(slot->Owner(), "the recipe " + name);
            return;
        }
    // Also reached when the list has no spawner.
    throw StepFailed{"select recipe: refused: " + step.argument + " is not in the recipe list"};
}

void SessionRunner::StartCraft(const SessionStep& /*step*/) {
    auto* check = runtime_.FindObjectOfType<Game::UI::CraftCheckUIController>(true);
    if (!check || !Shown(check->Owner())) throw StepFailed{"start craft: the check panel is not shown"};
    // Looked at before the button, so that a craft lacking something fails with the panel's own
    // text and not with a report about the button.
    if (Shown(check->notEnoughtPanel.Get())) {
        const auto* error = check->errorText ? check->errorText->TextComponent() : nullptr;
        throw StepFailed{"start craft: refused: " + (error ? error->GetText() : std::string("no reason shown"))};
    }
    Engine::Button* start = check->startCraftButton.Get();
    if (!start || !Shown(start->Owner())) throw StepFailed{"start craft: the \"Craft\" button is hidden"};
    Click(start->Owner(), "the \"Craft\" button");
    // A process in the model is the evidence that the press took effect; without one the step
    // fails even though the click went through.
    const auto* model = Game::UI::CraftBlueprintsUIController::Model();
    if (!model || !model->Process()) throw StepFailed{"start craft: refused: the craft did not start"};
}

// Returns true only after clicking; a hidden panel or one without a "Take" child gives false, and
// the caller decides what that means.
bool SessionRunner::PressTakeIfShown() {
    auto* area = runtime_.FindObjectOfType<Game::UI::CraftUIController>(true);
    Engine::SceneObject* take = area ? area->TakePanel.Get() : nullptr;
    if (!Shown(take)) return false;
    Engine::Transform* found = take->GetTransform().Find("Take");
    if (!found) return false;
    Click(found->Owner(), "the \"Take\" button");
    return true;
}

}  // namespace AppHost
