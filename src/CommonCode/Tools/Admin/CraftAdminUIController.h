#pragma once
// Developer switch of the free-craft flag of the game settings (no game code reads it).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace Tools::Admin {

class CraftAdminUIController : public Engine::Component {
public:
    Engine::Ref<Engine::Toggle> toggle;

    void Press(const Engine::Toggle& value);
};

}  // namespace Tools::Admin
