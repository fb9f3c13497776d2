#pragma once
// The boat's durability bar: shown exactly while the boat manager has a current boat; every frame with
// a boat the fill is its durability share and the text "{0}/{1}" its current and maximum durability,
// each cut to a whole number.
#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace Game::UI {

class BoatDurabilityUIController : public Engine::Component {
public:
    static constexpr const char* DURABILITY_TEXT_FOTMAT = "{0}/{1}";

    // Scene data.
    Engine::Ref<Engine::SceneObject> panel;
    Engine::Ref<Patterns::Portable::UI::UISlot::ImageFillUIModule> durabilityImage;
    Engine::Ref<Engine::Text> _boatText;

    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace Game::UI
