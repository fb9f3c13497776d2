#pragma once
// The HUD's interaction prompt: `panel` (the base's target) shows exactly while the interaction core
// has a target and the player is not blocking; every target change clears the progress fill. While
// enabled the fill follows the timed use's progress (0 hides it).
#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::Interaction {
class InteractableModule;
}

namespace Game::UI {

class InteractionView : public Architecture::Core::View::UIController {
public:
    Engine::Ref<Patterns::Portable::UI::UISlot::ImageFillUIModule> fill;  // scene data

    void OnTargetChanged(Game::Interaction::InteractableModule* target);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    Engine::EventToken target_, progress_;
};

}  // namespace Game::UI
