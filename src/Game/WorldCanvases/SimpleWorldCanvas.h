#pragma once
// The small world-space canvas above a farm plot or a workbench: a fill bar and a text line.
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

class SimpleWorldCanvas : public Engine::Component {
public:
    // Scene data.
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Image> _fillImage;
    Engine::Ref<Engine::Text> _text;

    void SetFill(float fraction) {
        if (_fillImage) _fillImage->SetFillAmount(fraction);
    }
    void SetText(std::string text) {
        if (_text) _text->SetText(std::move(text));
    }
    // The canvas is seen through `camera`.
    void Initialize(Engine::Camera* camera) {
        if (_canvas) _canvas->SetWorldCamera(camera);
    }
};

}  // namespace Game
