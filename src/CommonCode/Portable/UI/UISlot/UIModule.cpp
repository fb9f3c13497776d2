/*
 * Ties a module to its slot, either by Reset() while building or by OnCreate() through the slot's
 * AddModule.
 */
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

#include "CommonCode/Patterns/Modularity/MonoModule.inl"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "engine/log/Debug.h"

// Emits the template's members here, where the .inl with their definitions is included.
template class Patterns::Modularity::MonoModule<Patterns::Portable::UI::UISlot::UIModulesHandler>;

namespace Patterns::Portable::UI::UISlot {

SimpleUISlot* UIModule::SlotEntity() const { return dynamic_cast<SimpleUISlot*>(_entity.Get()); }

bool UIModule::HasWidget(bool present, const char* widget) {
    // Once reported, a missing widget still returns false, but without another log line.
    if (present || reportedMissingWidget_) return present;
    reportedMissingWidget_ = true;
    Engine::Debug::LogError(std::string("Slot module without its ") + widget + ": " + (Owner() ? Owner()->Name() : ""),
                            this);
    return false;
}

void UIModule::Reset() { _entity = Owner() ? Owner()->GetComponent<SimpleUISlot>() : nullptr; }

void UIModule::OnCreate() {
    // A module bound while building is not registered a second time.
    if (_entity) return;
    auto* slot = Owner()->GetComponent<SimpleUISlot>();
    if (slot) slot->AddModule(this);
}

}  // namespace Patterns::Portable::UI::UISlot
