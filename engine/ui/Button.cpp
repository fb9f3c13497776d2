/*
 * Filters pointer clicks by the button's state before running its click list.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

}  // namespace Engine
