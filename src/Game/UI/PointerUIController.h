#pragma once
// A marker floating over something tracked on the global map.
//
// `Initialize(camera, tracked, onClick)`: the canvas's world camera becomes `camera` and the marker
// turns to face it; the text is cleared; the image shows the tracked object's sprite on its
// background colour; the button runs `onClick` (replacing an earlier one: pooled markers are reused);
// `KeepOnScreen()` follows the tracked object's flag. Parts left unset are skipped. The look-at
// behaviour turns to the camera; a clamp-to-view module on the marker is cleared, and initialized with
// the camera when the tracked object asks to stay on screen.
#include <functional>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Engine {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace Engine
namespace Patterns::Portable::Cameras {
class LookAt;
}
namespace Game::GlobalMap {
class TrackingObject;
}

namespace Game::UI {

class PointerUIController : public Engine::Component {
public:
    // Scene data.
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Patterns::Portable::Cameras::LookAt> lookAt;

    void Initialize(Engine::Camera* camera, const Game::GlobalMap::TrackingObject* trackingObject,
                    std::function<void()> onClick);
    Engine::Camera* Camera() const { return _camera.Get(); }
    bool KeepOnScreen() const { return _keepOnScreen; }
    // What a tap on the marker does.
    void Click();

private:
    Engine::Ref<Engine::Camera> _camera;
    Engine::EventToken _clickToken;
    bool _keepOnScreen = false;
};

}  // namespace Game::UI
