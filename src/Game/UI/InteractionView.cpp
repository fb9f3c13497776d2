/*
 * Keeps the prompt and its fill in step with two event sources that have different lifetimes.
 * Target changes are heard from creation to destruction, while progress is heard only between
 * enable and disable. Both creation and disabling go through the null-target path, so the prompt
 * starts and ends hidden with an empty fill.
 */
#include "Game/UI/InteractionView.h"

#include "Game/Character/Input/InputContextData.h"
#include "Game/Core/Interaction/InteractionController.h"
#include "Game/Core/Interaction/InteractionProgressController.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(InteractionView, "Game.UI.InteractionView").Base<Architecture::Core::View::UIController>();

void InteractionView::OnCreate() {
    UIController::OnCreate();
    target_ = Game::Interaction::InteractionController::OnTargetChanged().Add(
        this, [this](Game::Interaction::InteractableModule* target) { OnTargetChanged(target); });
    OnTargetChanged(nullptr);
}

void InteractionView::OnDestroyed() {
    Game::Interaction::InteractionController::OnTargetChanged().Remove(target_);
    UIController::OnDestroyed();
}

void InteractionView::OnEnable() {
    UIController::OnEnable();
    // The fill handle is looked up on each event, so a fill that is gone is skipped.
    progress_ = Game::Interaction::InteractionProgressController::OnInteractionProgress().Add(this, [this](float p) {
        if (auto* f = fill.Get()) f->SetFill(p);
    });
}

void InteractionView::OnDisable() {
    Game::Interaction::InteractionProgressController::OnInteractionProgress().Remove(progress_);
    progress_ = {};
    // With the progress listener gone nothing else would reset a half-filled bar, so it is cleared
    // here.
    OnTargetChanged(nullptr);
    UIController::OnDisable();
}

void InteractionView::OnTargetChanged(Game::Interaction::InteractableModule* target) {
    const bool shown = target && !Game::Character::Input::InputContextData::IsBlock;
    // The prompt is a child of this view: hiding it never stops the view's own listening.
    if (Engine::SceneObject* prompt = Target(); prompt && prompt != Owner()) prompt->SetActive(shown);
    if (auto* f = fill.Get()) f->Clear();
}

}  // namespace Game::UI
