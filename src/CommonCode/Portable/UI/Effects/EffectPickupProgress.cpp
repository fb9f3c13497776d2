#include "CommonCode/Portable/UI/Effects/EffectPickupProgress.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace Patterns::Portable::UI::Effects {

void EffectPickupProgress::Init(std::shared_ptr<PuckupProgressArgs> args) {
    Engine::StopRoutine(pickup);
    if (!args) {
        Engine::Debug::LogError("Null Object", this);
        _inProgress = false;
        return;
    }
    _inProgress = true;
    _args = args;
    pickup = Engine::StartRoutine(this, Fill(this, std::move(args)));
}

void EffectPickupProgress::Place(const PuckupProgressArgs& args) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !_canvRect) {
        Engine::Debug::LogWarning("[EffectPickupProgress] No main camera or canvas", this);
        return;
    }
    const Engine::Vector3 v = camera->WorldToViewportPoint(args.WorldPosition);
    const Engine::Vector2 size = _canvRect->RectSize();
    const Engine::Vector3 scale = _canvRect->LocalScale();
    pickupIndicator->GetTransform().SetPosition(Engine::Vector3(v.x * size.x * scale.x, v.y * size.y * scale.y, 0));
}

Engine::Routine EffectPickupProgress::Fill(EffectPickupProgress* self, std::shared_ptr<PuckupProgressArgs> args) {
    float progress = 0.0f;
    if (self->pickupIndicator) {
        self->pickupIndicator->Owner()->SetActive(true);
        self->Place(*args);
        self->pickupIndicator->SetFillAmount(0.0f);
    }
    for (;;) {
        co_await Engine::NextFrame{};
        progress += Engine::Time::Delta() / args->Time;
        if (progress >= 1.0f) {
            if (self->pickupIndicator) self->pickupIndicator->Owner()->SetActive(false);
            self->_inProgress = false;
            if (args->Callback) args->Callback();
            co_return;
        }
        if (self->pickupIndicator) self->pickupIndicator->SetFillAmount(progress);
    }
}

}  // namespace Patterns::Portable::UI::Effects
