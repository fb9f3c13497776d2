/*
 * Rebuilds the whole list of entries on each update instead of adding the difference, and ties the
 * close button to Disable while subscribed.
 */
#include "Game/UI/LevelUpProgressUIController.h"

#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "engine/text/Invariant.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(LevelUpProgressUIController, "Game.UI.LevelUpProgressUIController")
    .Base<Architecture::Core::View::UIControllerParent>();

void LevelUpProgressUIController::UpdateController(int level) {
    auto* list = spawner.Get();
    if (!list) return;
    // Clearing comes before the template check, so a missing template leaves an empty list, not
    // entries of an earlier level.
    list->DespawnAll();
    if (!entryTemplate) return;
    // Level 3 spawns "0", "1" and "2"; an entry without a text module stays unlabelled.
    for (int i = 0; i < level; ++i) {
        auto* entry = dynamic_cast<Patterns::Portable::UI::UISlot::SimpleUISlot*>(list->Spawn(entryTemplate.Get()));
        if (auto* text = entry ? entry->TextModule() : nullptr) text->SetTextValue(Engine::Invariant::FormatInt(i));
    }
}

void LevelUpProgressUIController::Subscribe() {
    UIControllerParent::Subscribe();
    if (auto* button = closeButton.Get()) close_ = button->OnClick().AddListener(this, [this] { Disable(); });
}

void LevelUpProgressUIController::Unsubscribe() {
    if (auto* button = closeButton.Get()) button->OnClick().RemoveListener(close_);
    close_ = {};
    UIControllerParent::Unsubscribe();
}

}  // namespace Game::UI
