#pragma once
// Runs its callback when two clicks on the slot come less than 0.35 seconds of game time apart.
#include <functional>

#include "engine/events/Event.h"
#include "engine/ui/PointerEvents.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot::Modules::uGUI {

class DoubleClickUIModule : public UIModule, public Engine::IPointerClickHandler {
public:
    using UIModule::Initialize;

    static constexpr float DoubleClickInterval = 0.35f;

    // Game time of the last click.
    float ClickTime = -1.0f;
    Engine::Event<> OnDoubleClick;

    void SetDoubleClick(std::function<void()> callback);
    void Clear() override { OnDoubleClick.Clear(); }
    void OnPointerClick(Engine::PointerData& data) override;
};

}  // namespace Patterns::Portable::UI::UISlot::Modules::uGUI
