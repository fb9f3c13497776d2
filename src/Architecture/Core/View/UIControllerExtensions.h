#pragma once
// Walks up the Parent links of views.
#include "Architecture/Core/View/UIControllerParent.h"

namespace Extensions::Scripts::UI {

// The topmost parent reached from the given one.
inline Architecture::Core::View::UIControllerParent* GetParentRoot(
    Architecture::Core::View::UIControllerParent* parent) {
    if (!parent) return nullptr;
    while (auto* up = parent->Parent()) parent = up;
    return parent;
}

// Shows the controller, then its hidden ancestors; stops at the first ancestor already shown.
template <class T>
T* SetActiveWithParents(T* controller) {
    if (!controller) return controller;
    controller->SetActive(true);
    for (auto* p = controller->Parent(); p && !p->IsActive(); p = p->Parent()) p->SetActive(true);
    return controller;
}

}  // namespace Extensions::Scripts::UI
