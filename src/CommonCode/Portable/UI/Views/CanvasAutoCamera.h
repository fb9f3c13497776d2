#pragma once
// Keeps a canvas bound to the current main camera.
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

class CanvasAutoCamera : public Engine::Component {
public:
    Engine::Ref<Engine::Canvas> Canvas;

    void OnFrame() override {
        Engine::Camera* main = Engine::Camera::Main();
        if (Canvas && Canvas->WorldCamera() != main) Canvas->SetWorldCamera(main);
    }
};
