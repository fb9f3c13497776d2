#pragma once
// Carried by a slot that holds a list of sub-slots: clearing the slot returns all of them.
#include "engine/core/Ref.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot::Modules {

class SpawnerUIModule : public UIModule {
public:
    using UIModule::Initialize;

    // Editor-set.
    Engine::Ref<Modules::SlotSpawner> _slotSpawner;

    Modules::SlotSpawner* SlotSpawner() const { return _slotSpawner.Get(); }

    void Clear() override {
        if (_slotSpawner) _slotSpawner->DespawnAll();
    }
};

}  // namespace Patterns::Portable::UI::UISlot::Modules
