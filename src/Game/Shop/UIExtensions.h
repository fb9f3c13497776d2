#pragma once
// The screen helpers of the shop (no caller yet).
#include "Architecture/Core/View/UIControllerParent.h"

class UIExtensions {
public:
    // The parent's child controller of type T shown or hidden; null when there is none.
    template <class T>
    static T* SetActiveControllerExt(Architecture::Core::View::UIControllerParent* parent, bool isActive) {
        T* found = parent ? parent->GetController<T>() : nullptr;
        if (found) found->SetActive(isActive);
        return found;
    }
};
