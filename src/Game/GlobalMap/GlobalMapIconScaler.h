#pragma once
// Scales its own transform with the map's zoom: while enabled it hears
// `MapLookController::OnHeightChange`; `OnChange(v)` sets the share of `Scale` (10..100) and the local
// scale to (1, 1, 1) × Scale. `FollowPlayer` is authoring data nothing reads.
#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Game::GlobalMap {

class GlobalMapIconScaler : public Engine::Component {
public:
    Patterns::RangedFloat::RangedFloatValue Scale{10.0f, 100.0f, 100.0f};
    bool FollowPlayer = false;

    void OnChange(float share);

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::EventToken heightToken_;
};

}  // namespace Game::GlobalMap
