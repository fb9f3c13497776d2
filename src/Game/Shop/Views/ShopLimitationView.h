#pragma once
// The purchase limit of a shop slot: the ribbon and panel show the purchases left when there is a
// limit (0 or more); -1 hides them.
#include <string>

#include "CommonCode/Portable/UI/UISlot/UIModule.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

class ShopLimitationView : public Patterns::Portable::UI::UISlot::UIModule {
public:
    Engine::Ref<Engine::SceneObject> _limitRibbon;
    Engine::Ref<Engine::SceneObject> _limitPanel;
    Engine::Ref<Engine::Text> _limitCount;

    void SetLimit(int lastCount) {
        const bool shown = lastCount >= 0;
        if (_limitPanel) _limitPanel->SetActive(shown);
        if (_limitRibbon) _limitRibbon->SetActive(shown);
        if (_limitCount) _limitCount->SetText(std::to_string(lastCount));
    }
    bool IsShown() const { return _limitPanel && _limitPanel->ActiveSelf(); }
    void Clear() override { SetLimit(-1); }
};
