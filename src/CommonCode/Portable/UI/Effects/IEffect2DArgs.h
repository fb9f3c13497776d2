#pragma once
// Arguments of the two-dimensional effects.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Sprite.h"

namespace Patterns::Portable::UI::Effects {

class IEffect2DArgs {
public:
    virtual ~IEffect2DArgs() = default;
    virtual std::string Name() const = 0;
};

struct Effect2DMoveIconArgs : IEffect2DArgs {
    std::string Name() const override { return "Move OutlineEffector"; }
    // The start, as a fraction of the canvas size.
    Engine::Vector2 ViewportPosition;
    std::shared_ptr<Engine::Sprite> Icon;
};

struct PuckupProgressArgs : IEffect2DArgs {
    std::string Name() const override { return "Puckup progress effect"; }
    Engine::Vector3 WorldPosition;
    // Seconds to fill.
    float Time = 0.0f;
    std::function<void()> Callback;
};

// Nothing reads it.
struct Effect2DMove {
    Engine::Vector2 ViewportPosition;
    Engine::Ref<Engine::SceneObject> Icon;
};

}  // namespace Patterns::Portable::UI::Effects
