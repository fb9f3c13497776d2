/*
 * Binds a reusable marker to one tracked object and one camera. Initialize may run again on a used
 * marker: it drops the earlier click listener and clamp set-up before applying the new ones. Click
 * forwards to the button, whose listener is the callback given last.
 */
#include "Game/UI/PointerUIController.h"

#include "CommonCode/Portable/Cameras/LookAt.h"
#include "CommonCode/Portable/UI/UISlot/Modules/ClampViewUIModule.h"
#include "Game/GlobalMap/TrackingObject.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI {

void PointerUIController::Initialize(Engine::Camera* camera, const Game::GlobalMap::TrackingObject* trackingObject,
                                     std::function<void()> onClick) {
    _camera = camera;
    if (Engine::Canvas* c = canvas.Get()) c->SetWorldCamera(camera);
    // Copies the camera's rotation, which lays the marker parallel to the view plane rather than
    // aiming it at the camera's position.
    if (camera) GetTransform().SetRotation(camera->GetTransform().Rotation());
    if (Engine::Text* label = text.Get()) label->SetText("");
    if (Engine::Image* icon = image.Get(); icon && trackingObject) {
        icon->SetSprite(trackingObject->Sprite);
        icon->SetColor(trackingObject->BackgroundColor);
    }
    if (auto* look = lookAt.Get(); look && camera) look->SetTargetTransform(&camera->GetTransform());
    _keepOnScreen = trackingObject && trackingObject->KeepOnScreen;
    if (auto* clamp = Owner()->GetComponent<Patterns::Portable::UI::UISlot::Modules::ClampViewUIModule>()) {
        // Cleared even when the new object does not ask to stay on screen; otherwise a reused
        // marker would keep the clamping of its earlier use.
        clamp->Clear();
        if (_keepOnScreen) clamp->Initialize(camera);
    }
    if (Engine::Button* b = button.Get()) {
        // The old listener goes first, or a reused marker would run both callbacks on one tap.
        // Without a callback the token is emptied, so the next call does not hold a stale one.
        b->OnClick().RemoveListener(_clickToken);
        _clickToken = onClick ? b->OnClick().AddListener(this, std::move(onClick)) : Engine::EventToken{};
    }
}

void PointerUIController::Click() {
    if (Engine::Button* b = button.Get()) b->Click();
}

ENGINE_TYPE(PointerUIController, "Game.UI.PointerUIController").Base<Engine::Component>();

}  // namespace Game::UI
