#pragma once
// Holds the button a scene binds to an EmailSender.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Tools::Utilities {

class EmailSenderView : public Engine::Component {
public:
    Engine::Ref<Engine::Button> _button;
};

}  // namespace Tools::Utilities
