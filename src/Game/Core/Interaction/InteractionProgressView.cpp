/*
 * Ties a fill image to the progress event by a subscription held from enable to disable.
 */
#include "Game/Core/Interaction/InteractionProgressView.h"

#include "Game/Core/Interaction/InteractionProgressController.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction {

void InteractionProgressView::OnCreate() {
    if (!FillImage) FillImage = GetComponent<Engine::Image>();
}

void InteractionProgressView::OnEnable() {
    // Clears a fill left from before the last disable, since values raised while the view was
    // disabled did not reach it.
    Show(0.0f);
    progress_ = InteractionProgressController::OnInteractionProgress().Add(this, [this](float v) { Show(v); });
}

void InteractionProgressView::OnDisable() {
    InteractionProgressController::OnInteractionProgress().Remove(progress_);
    // Drops the spent token, so that progress_ holds one only while subscribed.
    progress_ = {};
}

void InteractionProgressView::Show(float value) {
    Engine::Image* image = FillImage.Get();
    if (!image) return;
    image->SetEnabled(value != 0.0f);
    image->SetFillAmount(value);
}

ENGINE_TYPE(InteractionProgressView, "Game.Interaction.InteractionProgressView");

}  // namespace Game::Interaction
