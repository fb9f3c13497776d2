#pragma once
// The swipe panel of the fishing screen: a fill image. Nothing shows it or fills it yet.
#include "Architecture/Core/View/UIController.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Game::Fishing {

class FishingSwipeUIController : public Architecture::Core::View::UIController {
public:
    Engine::Ref<Engine::Image> _fillImage;  // scene data

    void SetFill(float share) {
        if (auto* image = _fillImage.Get()) image->SetFillAmount(share);
    }
};

}  // namespace Game::Fishing
