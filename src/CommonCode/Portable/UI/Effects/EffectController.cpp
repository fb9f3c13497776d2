#include "CommonCode/Portable/UI/Effects/EffectController.h"

#include "engine/log/Debug.h"

namespace Patterns::Portable::UI::Effects {

void EffectController::CreateEffect(Effect2DType type, std::shared_ptr<IEffect2DArgs> args) {
    switch (type) {
        case Effect2DType::PickupProgress: {
            auto a = std::dynamic_pointer_cast<PuckupProgressArgs>(args);
            if (!a || !effectPickupingProgress) {
                Engine::Debug::LogError("[EffectController] PickupProgress needs PuckupProgressArgs and its effect",
                                        this);
                return;
            }
            effectPickupingProgress->Init(std::move(a));
            return;
        }
        case Effect2DType::MoveIcon: {
            auto* a = dynamic_cast<Effect2DMoveIconArgs*>(args.get());
            if (!a || !effectMoveIcon) {
                Engine::Debug::LogError("[EffectController] MoveIcon needs Effect2DMoveIconArgs and its effect", this);
                return;
            }
            effectMoveIcon->Init(*a, iconPrefab.Get());
            return;
        }
    }
}

void EffectController::CreateMove(Engine::SceneObject* go, const Engine::Vector2& viewportPosition,
                                  Engine::Transform* dest) {
    Engine::Debug::Log("CreateMove", this);
    if (!Engine::Exists(go) || !effectMoveIcon) {
        Engine::Debug::LogError("Null Object", this);
        return;
    }
    go->SetActive(true);
    effectMoveIcon->Init(go, viewportPosition, dest, 3.0f, 1.0f);
}

}  // namespace Patterns::Portable::UI::Effects
