#pragma once
// The HUD's fill of the running timed use: enabled, it shows 0 and follows
// InteractionProgressController::OnInteractionProgress until disabled. For each value the fill image
// is enabled exactly while the value is not 0, and its fill amount is the value. FillImage, when the
// scene leaves it empty, is the image on the same object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Image.h"

namespace Game::Interaction {

class InteractionProgressView : public Engine::Component {
public:
    Engine::Ref<Engine::Image> FillImage;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show(float value);

private:
    Engine::EventToken progress_;
};

}  // namespace Game::Interaction
