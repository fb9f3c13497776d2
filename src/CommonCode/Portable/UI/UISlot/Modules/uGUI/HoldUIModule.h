#pragma once
// Reports when the pointer starts and stops holding the module.
#include <functional>

#include "engine/events/Event.h"
#include "engine/ui/PointerEvents.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot::Modules::uGUI {

class HoldUIModule : public UIModule, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    using UIModule::Initialize;

    Engine::Event<bool> OnHoldState;

    bool IsActive() const { return _isActive; }
    void SetCallback(std::function<void(bool)> callback);
    // Raises OnHoldState only when the state changes.
    void SetIsActive(bool value);
    void Clear() override { OnHoldState.Clear(); }
    void OnUpdateSelected() {}

    void OnPointerDown(Engine::PointerData& data) override;
    void OnPointerUp(Engine::PointerData& data) override;

private:
    bool _isActive = false;
};

}  // namespace Patterns::Portable::UI::UISlot::Modules::uGUI
