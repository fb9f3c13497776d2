#pragma once
// The HUD's attack panel. Every frame the block button shows exactly while the equipped weapon can
// block and the jump button exactly while the player is not blocking (this panel is their one rule).
// The auto-attack toggle follows InputContextData's switch while shown; SetAutoAttack (bound to the
// toggle) sets the switch.
#include "Architecture/Core/View/UIController.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/ui/Toggle.h"

namespace Game::UI {

class WeaponView;

class PlayerAttackUIController : public Architecture::Core::View::UIController {
public:
    // Scene data.
    Engine::Ref<WeaponView> weaponView;
    Engine::Ref<Architecture::Core::View::UIController> interactionView;
    Engine::Ref<Engine::SceneObject> BlockButton;
    Engine::Ref<Engine::SceneObject> JumpButton;
    Engine::Ref<Engine::SceneObject> CrouchButton;
    Engine::Ref<Engine::Toggle> AutoAttackToggle;

    void SetAutoAttack(Engine::Toggle* toggle);
    // After the frame's input: the buttons follow what the input processor read this frame.
    void OnAfterFrame() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::EventToken autoAttack_;
};

}  // namespace Game::UI
