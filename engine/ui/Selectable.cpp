/*
 * Keeps a widget's hover and press flags from pointer events, while selection is held by the
 * current event system.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(Owner()); }

void Selectable::Select() {
    if (EventSystem* es = EventSystem::Current()) es->SetSelectedObject(Owner());
}

bool Selectable::IsSelected() const {
    EventSystem* es = EventSystem::Current();
    return es && es->SelectedObject() == Owner();
}

// Only the press depends on interactability; a widget that is switched off while held still clears
// pressed_ on release.
void Selectable::OnPointerDown(PointerData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    Select();
}
void Selectable::OnPointerUp(PointerData&) { pressed_ = false; }
void Selectable::OnPointerEnter(PointerData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerData&) { hovered_ = false; }
// Event delivery skips disabled components, so the matching up or exit might never arrive.
void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
}

}  // namespace Engine
