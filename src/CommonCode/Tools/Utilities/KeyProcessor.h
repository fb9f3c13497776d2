#pragma once
// Raises OnClick in every frame in which the key named Key went down (the engine's keyboard input by
// key name).
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Tools::Utilities {

class KeyProcessor : public Engine::Component {
public:
    std::string Key = "1";
    Engine::ResponseList<> OnClick;

    void OnFrame() override;
};

}  // namespace Tools::Utilities
