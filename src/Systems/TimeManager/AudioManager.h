#pragma once
// The game's own empty audio component (not the audio package's manager of the same name).
#include "engine/core/Component.h"

class AudioManager : public Engine::Component {
public:
    void OnStart() override {}
    void OnFrame() override {}
};
