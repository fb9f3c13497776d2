/*
 * Gives typed access to the three modules of a ViewHandler: WireModules passes each reference to
 * Wire, and the getters return what the references hold. That can be null, which is why
 * ItemInfoController::Show tests each module before use.
 */
#pragma once
// The item info popup's view: the item's name, its description and its icon.
#include "CommonCode/Portable/UI/UISlot/DescriptionUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ViewHandler.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class ItemInfoView : public Patterns::Portable::UI::UISlot::ViewHandler {
public:
    using ViewHandler::Initialize;

    Patterns::Portable::UI::UISlot::TextUIModule* TextModule() const { return _textModule.Get(); }
    Patterns::Portable::UI::UISlot::DescriptionUIModule* DescriptionUIModule() const { return _description.Get(); }
    Patterns::Portable::UI::UISlot::ImageUIModule* ImageUIModule() const { return _imageModule.Get(); }

protected:
    // The references are private and have no setter, so this is the one place in the class that
    // hands them out to be filled. A new module needs its own Wire line here, or its getter stays
    // null.
    void WireModules() override {
        Wire(_textModule);
        Wire(_description);
        Wire(_imageModule);
    }

private:
    Engine::Ref<Patterns::Portable::UI::UISlot::TextUIModule> _textModule;
    Engine::Ref<Patterns::Portable::UI::UISlot::DescriptionUIModule> _description;
    Engine::Ref<Patterns::Portable::UI::UISlot::ImageUIModule> _imageModule;
};

ENGINE_TYPE(ItemInfoView, "Game.UI.ItemInfoView").Base<Patterns::Portable::UI::UISlot::ViewHandler>();

}  // namespace Game::UI
