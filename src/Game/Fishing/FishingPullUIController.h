#pragma once
// The pull panel of the fishing screen: the pull button (interactable only inside a pull window), a
// marker image and a tip object.
//
// - Pull() (the pull button): SetTip(false), then FishingManager::EndFishing(true).
// - SetInteractable(state): the pull button's interactable state.
// - SetTip(state): the tip's active state; then a routine restarted on this panel shows the tip again
//   after 1 s (and so every second while the panel is shown).
// - Randomize() (each time the panel is shown): the marker's anchored position is drawn, x between
//   the first two values of randomLimitsVector2 and y between the last two; its local position is then
//   set to zero.
#include "Architecture/Core/View/UIController.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/math/Vector4.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Game::Fishing {

class FishingPullUIController : public Architecture::Core::View::UIController {
public:
    static constexpr float TipDelay = 1.0f;

    // Scene data.
    Engine::Ref<Engine::Button> _pullButton;
    Engine::Ref<Engine::Image> _marker;
    Engine::Ref<Engine::SceneObject> _tip;
    Engine::Vector4 randomLimitsVector2{-100.0f, 100.0f, -100.0f, 100.0f};

    void Pull();
    void SetInteractable(bool state);
    bool Interactable() const;
    void SetTip(bool state);
    void Randomize();

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void StateChanged(bool state) override;

private:
    Engine::Routine ShowTipLater();

    Engine::RoutineHandle tipRoutine_;
    Engine::EventToken pull_;
};

}  // namespace Game::Fishing
