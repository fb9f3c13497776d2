#pragma once
// Developer panel of the player: kill (a queued hit of 100 from the player, through its damage steps
// like any other), +100 experience, and a running craft 30 seconds shorter. Without a player the kill
// and the experience do nothing.
#include "Architecture/Core/View/UIController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

namespace Tools::Admin {

class PlayerAdminUIController : public Architecture::Core::View::UIController {
public:
    Engine::Ref<Engine::Button> _buttonSuicide;
    Engine::Ref<Engine::Button> _buttonExp;
    Engine::Ref<Engine::Button> _buttonAccelerate;

    void Suicide();
    void AddExperience();
    // The cached process of the place in use ends 30 s earlier (never before its start); nothing is
    // written here. No process: "No Progress With Id: " + id. No crafting controller: nothing.
    void AccelerateCraft();
    // The HUD's touch pad is switched to the opposite state.
    void SwapActivePad();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::EventToken suicide_, exp_, accelerate_;
};

}  // namespace Tools::Admin
