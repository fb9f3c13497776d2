#pragma once
// The developer canvas's admin panel: one menu button per child panel (a copy of _slotPrefab from the
// object pool under _root, named after the child panel's object), the chosen child shown and the
// others hidden; the panel itself starts hidden. Destroyed, it has the pool delete the copies of
// _slotPrefab (skipped when there is no pool). The slider and button handlers below are bound in the
// canvas; no game code calls them.
#include "Architecture/Core/View/UIControllerParent.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace Tools::Admin {

class AdminPanelUIController : public Architecture::Core::View::UIControllerParent {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;

    Engine::Ref<SimpleUISlot> _slotPrefab;
    Engine::Ref<Engine::Transform> _root;
    Engine::Ref<Engine::Button> _openButton;  // kept, not used

    void OnCreate() override;
    void OnDestroyed() override;

    void ClickCallback(SimpleUISlot* slot, Architecture::Core::View::UIController* data);

    // Day clock percentage (0..1).
    void SetTime(const Engine::Slider& slider);
    // Through the player's settings (stored, applied clamped to 100..300).
    void SetShaderLod(const Engine::Slider& slider);
    void SetResolution(Engine::Slider& slider);
    // Records the sign-in state as authorized; nothing connects.
    void Connect();
    // Starts connecting the store; not awaited.
    void ConnectShop();
    void ClearSaves() {}

protected:
    void Initialize() override;

private:
    bool built_ = false;
};

}  // namespace Tools::Admin
