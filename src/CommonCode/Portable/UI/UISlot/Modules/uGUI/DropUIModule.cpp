/*
 * Resolves a drop from the dragged object to its slot and on to that slot's drag module; a drop
 * that fails at any step is ignored.
 */
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DropUIModule.h"

#include "engine/log/Debug.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DragUIModule.h"
#include "CommonCode/Portable/UI/UISlot/UIModulesHandler.h"

namespace Patterns::Portable::UI::UISlot::Modules::uGUI {

void DropUIModule::SetHandler(SlotHandler slotHandler) {
    Handler.Clear();
    if (slotHandler) Handler.Add(std::move(slotHandler));
}

void DropUIModule::OnDrop(Engine::PointerData& data) {
    // DragUIModule::OnBeginDrag stores the slot's own object here.
    Engine::SceneObject* dragged = data.dragObject.Get();
    if (!dragged) return;
    auto* slot = dragged->GetComponent<UIModulesHandler>();
    if (!slot) return;
    auto* drag = slot->Find<DragUIModule>();
    if (!drag) return;
    if (!Handler.Empty()) {
        // The drag module is not cleared on this path, so its data stays available to the handler.
        Handler.Raise(drag, SlotEntity());
        return;
    }
    drag->Clear();
    Engine::Debug::LogWarning("[DropUIModule] NO HANDLER", this);
}

}  // namespace Patterns::Portable::UI::UISlot::Modules::uGUI
