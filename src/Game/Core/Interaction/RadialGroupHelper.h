#pragma once
// Taps on the radial menu's ring: a click whose press lies inside the ring's rectangle picks the
// segment nearest the press, taken in the rectangle's local coordinates at depth 0 (the ring's
// rectangle and the menu's segment parent share their frame), and hides and clears the menu.
#include "Game/Core/Interaction/SmartUseUIController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEvents.h"

namespace Game::Interaction {

class RadialGroupHelper : public Engine::Component, public Engine::IPointerClickHandler {
public:
    Engine::Ref<SmartUseUIController> _smartUseUIController;

    void OnCreate() override;
    void OnPointerClick(Engine::PointerData& data) override;

private:
    Engine::Ref<Engine::Transform> _rectTransform;
};

}  // namespace Game::Interaction
