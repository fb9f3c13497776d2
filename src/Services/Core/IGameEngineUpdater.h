#pragma once
// The per-frame contract offered to code that is not a scene object.
#include <functional>

#include "engine/events/Event.h"

namespace Services::Core {

class IGameEngineUpdater {
public:
    virtual ~IGameEngineUpdater() = default;
    virtual Engine::EventToken AddOnUpdate(std::function<void()> handler) = 0;
    virtual void RemoveOnUpdate(Engine::EventToken token) = 0;
};

}  // namespace Services::Core
