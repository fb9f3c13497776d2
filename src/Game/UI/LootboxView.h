#pragma once
// One result view of the generic roulette strip (SlidingScrollView): an icon module.
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ViewHandler.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class LootboxView : public Patterns::Portable::UI::UISlot::ViewHandler {
public:
    using ViewHandler::Initialize;
    Patterns::Portable::UI::UISlot::ImageUIModule* ImageModule() const { return _imageModule.Get(); }

protected:
    void WireModules() override { Wire(_imageModule); }
    Engine::Ref<Patterns::Portable::UI::UISlot::ImageUIModule> _imageModule;
};

ENGINE_TYPE(LootboxView, "Game.UI.LootboxView").Base<Patterns::Portable::UI::UISlot::ViewHandler>();

}  // namespace Game::UI
