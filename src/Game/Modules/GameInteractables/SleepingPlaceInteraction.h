#pragma once
// The "Sleep" option of a sleeping place (0.25 s). Active while its object is and its place is not
// sleeping; its owner is always the place on its object. Using it shows the small dialog (creating the dialog host
// first when there is none): "Do you want to sleep?", its action starts the sleep (SleepingPlaceModule::Invoke), its
// close button only closes. While enabled it is registered and its object with every descendant is on the interactable
// layer.
#include <string>

#include "Game/Core/Interaction/InteractionObject.h"

namespace Game::Interaction::GameInteractables {

class SleepingPlaceModule;

class SleepingPlaceInteraction : public Game::Interaction::InteractionObject<SleepingPlaceModule> {
public:
    static constexpr int InteractableLayer = 29;
    static constexpr const char* Title = "Do you want to sleep?";
    static constexpr const char* Message =
        "You will regain health by sleeping for a while. \n This place will become your home";

    std::string MenuName() override { return "Sleep"; }
    float InteractTime() override { return 0.25f; }
    bool IsActive() override;
    void Use() override;

    // Bound to the place of its object (or above it) whatever binds it: the entity's binding walk
    // reaches the option too, before or after the place binds it.
    void Initialize(Engine::Component* owner) override;
    void OnEnable() override;

private:
    void ShowDialog();
};

}  // namespace Game::Interaction::GameInteractables
