/*
 * Pairs a log entry with the two modules that can display it; the modules are wired through the
 * base class's hook and reached through read-only accessors.
 */
#pragma once
// One line view of the item log: the entry it shows, a text module and an image module.
#include <memory>

#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ViewHandler.h"
#include "Game/UI/LogEntity.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class LogView : public Patterns::Portable::UI::UISlot::ViewHandler {
public:
    using ViewHandler::Initialize;

    // Shared ownership keeps the entry readable here even after the log's queue has dropped it.
    std::shared_ptr<LogEntity> Data;

    // Null while no text module is held, so callers need to check the result; ImageModule behaves
    // the same way.
    Patterns::Portable::UI::UISlot::TextUIModule* TextModule() const { return _textModule.Get(); }
    Patterns::Portable::UI::UISlot::ImageUIModule* ImageModule() const { return _imageModule.Get(); }

protected:
    void WireModules() override {
        Wire(_textModule);
        Wire(_imageModule);
    }

    Engine::Ref<Patterns::Portable::UI::UISlot::TextUIModule> _textModule;
    Engine::Ref<Patterns::Portable::UI::UISlot::ImageUIModule> _imageModule;
};

ENGINE_TYPE(LogView, "Game.UI.LogView").Base<Patterns::Portable::UI::UISlot::ViewHandler>();

}  // namespace Game::UI
