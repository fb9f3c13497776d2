#pragma once
// Starts the two-dimensional UI effects (nothing in the game calls it yet).
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "CommonCode/Portable/UI/Effects/Effect2DMoveIcon.h"
#include "CommonCode/Portable/UI/Effects/Effect2DType.h"
#include "CommonCode/Portable/UI/Effects/EffectPickupProgress.h"
#include "CommonCode/Portable/UI/Effects/IEffect2DArgs.h"

namespace Patterns::Portable::UI::Effects {

class EffectController : public Singletons::SingletonMono<EffectController> {
public:
    // Editor-set.
    Engine::Ref<Engine::SceneObject> iconPrefab;
    Engine::Ref<Effect2DMoveIcon> effectMoveIcon;
    Engine::Ref<EffectPickupProgress> effectPickupingProgress;

    // Arguments of the wrong kind for the type are refused with an error; other types do nothing.
    void CreateEffect(Effect2DType type, std::shared_ptr<IEffect2DArgs> args);
    void CreateMove(Engine::SceneObject* go, const Engine::Vector2& viewportPosition, Engine::Transform* dest);
};

}  // namespace Patterns::Portable::UI::Effects
