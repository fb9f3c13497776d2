/*
 * Adds typed references on top of the slot's general module list. ViewHandler::Reset() fills them
 * by calling WireModules() once the list has been gathered.
 */
#pragma once
// A slot with direct access to its button, image and text modules.
#include "engine/core/Ref.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ViewHandler.h"

namespace Patterns::Portable::UI::UISlot {

class SimpleUISlot : public ViewHandler {
public:
    using ViewHandler::Initialize;

    // The getters return what the reference holds at that moment, which can be null.
    ButtonUIModule* ButtonModule() const { return _buttonModule.Get(); }
    ImageUIModule* ImageModule() const { return _imageModule.Get(); }
    TextUIModule* TextModule() const { return _textModule.Get(); }

protected:
    void WireModules() override;

    // A field added here needs its own Wire call in WireModules().
    Engine::Ref<ButtonUIModule> _buttonModule;
    Engine::Ref<ImageUIModule> _imageModule;
    Engine::Ref<TextUIModule> _textModule;
};

}  // namespace Patterns::Portable::UI::UISlot
