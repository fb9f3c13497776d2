#pragma once
// The developer lists' button slots: a copy of the template from the spawner, as a SimpleUISlot, with
// its text and a click callback. None when there is no spawner, template or slot.
#include <functional>
#include <string>

#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"

namespace Tools::Admin {

inline Patterns::Portable::UI::UISlot::SimpleUISlot* SpawnButton(
    Patterns::Portable::UI::UISlot::Modules::SlotSpawner* spawner,
    Patterns::Portable::UI::UISlot::UIModulesHandler* prefab, const std::string& text,
    std::function<void(Patterns::Portable::UI::UISlot::SimpleUISlot*)> onClick) {
    using Patterns::Portable::UI::UISlot::SimpleUISlot;
    if (!spawner || !prefab) return nullptr;
    auto* slot = dynamic_cast<SimpleUISlot*>(spawner->Spawn(prefab));
    if (!slot) return nullptr;
    if (auto* label = slot->TextModule()) label->SetTextValue(text);
    if (auto* button = slot->ButtonModule(); button && onClick)
        button->SetCallback([onClick](SimpleUISlot* s, const std::any&) { onClick(s); });
    return slot;
}

}  // namespace Tools::Admin
