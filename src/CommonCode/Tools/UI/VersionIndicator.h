#pragma once
// A label showing the application's version (its own label when none is set).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/io/App.h"
#include "engine/ui/Text.h"

namespace Tools::UI {

class VersionIndicator : public Engine::Component {
public:
    Engine::Ref<Engine::Text> _attachedText;

    void OnCreate() override {
        if (!_attachedText) _attachedText = Owner()->GetComponent<Engine::Text>();
        if (_attachedText) _attachedText->SetText(Engine::App::Version());
    }
};

}  // namespace Tools::UI
