#pragma once
// A drop target: hands the dragged slot's drag module and this slot to its handler.
#include <functional>

#include "engine/events/Event.h"
#include "engine/ui/PointerEvents.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot::Modules::uGUI {

class DragUIModule;

class DropUIModule : public UIModule, public Engine::IDropHandler {
public:
    using UIModule::Initialize;
    using SlotHandler = std::function<void(DragUIModule*, SimpleUISlot*)>;

    Engine::Event<DragUIModule*, SimpleUISlot*> Handler;

    void SetHandler(SlotHandler slotHandler);
    void Clear() override { Handler.Clear(); }
    // Without a handler the dragged slot's drag module is cleared and "[DropUIModule] NO HANDLER" logged.
    void OnDrop(Engine::PointerData& data) override;
};

}  // namespace Patterns::Portable::UI::UISlot::Modules::uGUI
