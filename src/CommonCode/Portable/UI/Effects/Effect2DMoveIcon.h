#pragma once
// Starts flying icons (copies of the icon template from the pool, returned when they arrive) and
// flying buttons.
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "CommonCode/Portable/UI/Effects/IEffect2DArgs.h"

namespace Patterns::Portable::UI::Effects {

class IconDynamic;

class Effect2DMoveIcon : public Engine::Component {
public:
    static constexpr float ButtonDuration = 3.0f;

    Engine::Ref<Engine::Transform> destination;
    Engine::Ref<Engine::Canvas> canvas;
    // Fixed: keys (0, 0) and (1, 1) with flat tangents.
    const Engine::AnimationCurve speed{{Engine::Keyframe(0, 0), Engine::Keyframe(1, 1)}};
    const Engine::AnimationCurve speedButton{{Engine::Keyframe(0, 0), Engine::Keyframe(1, 1)}};
    // Editor-set.
    float Duration = 1.0f;
    float ScaleFinish = 0.4f;

    // A flying icon of the template's copy; none when no copy could be taken.
    IconDynamic* Init(const Effect2DMoveIconArgs& args, Engine::SceneObject* iconPrefab);
    // Flies `go` (its ButtonDynamic, added when missing) to the destination in 3 seconds.
    void Init(Engine::SceneObject* go, const Engine::Vector2& viewportPosition, Engine::Transform* destination,
              float scaleStart, float scaleFinish);
};

}  // namespace Patterns::Portable::UI::Effects
