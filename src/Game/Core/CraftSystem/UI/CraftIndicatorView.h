#pragma once
// The badge of the crafting button: hidden on the first frame; "!" when a craft finishes; on a level
// change to L the number of recipes that level opens (those with PlayerLevel <= L minus those with
// PlayerLevel <= L - 1), hidden when it opens none. Follows CraftModel's events while enabled.
#include <cstdint>

#include "CommonCode/Portable/UI/Buttons/GameNotificationView.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::Craft {

class CraftIndicatorView : public Engine::Component {
public:
    // Set in the scene.
    Engine::Ref<Patterns::Portable::UI::Buttons::GameNotificationView> indicator;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleCraftComplete();
    void HandleLevelChanged(std::int32_t level);

private:
    Engine::EventToken complete_;
    Engine::EventToken level_;
};

}  // namespace Game::Craft
