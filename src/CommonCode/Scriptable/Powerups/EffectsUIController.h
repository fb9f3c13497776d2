#pragma once
// The effects screen of one carrier id: one slot per record with its progress as the fill, and the
// description's name, text and icon (plain white) when there is one. A click toggles the slot's
// background and shows the description text. Slots follow the records as they are added, updated and
// removed; a slot is found again by its record's effect id (also a slot without a description).
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "CommonCode/Scriptable/Powerups/EffectsController.h"
#include "engine/core/Ref.h"

namespace Effects::PowerupEffects {

class EffectsUIController : public Architecture::Core::View::UIController,
                            public Architecture::Core::View::IControllerHandler<EffectsController> {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;

    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

    // The slot of the record's effect id, or none.
    SimpleUISlot* FindSlot(const EffectHandlerData& record) const;
    std::size_t SlotCount() const { return slots_.size(); }

    // Editor-set.
    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SlotSpawner> _spawner;
    int handlerId = 0;

private:
    void CreateSlot(const EffectHandlerData& record);
    void RemoveSlot(const EffectHandlerData& record);
    void UpdateFill(const EffectHandlerData& record);
    void OnSlotClick(SimpleUISlot* slot, const std::any& data);
    EffectsModel* Model() const;

    std::vector<std::pair<Engine::Ref<SimpleUISlot>, std::string>> slots_;
    Engine::EventToken added_, removed_, updated_;
};

}  // namespace Effects::PowerupEffects
