#pragma once
// The compass strip at the top of the HUD: on every player update after the first (which only records
// the transform whose yaw it shows, the player's camera), the strip sits at local x = -(a x
// multiplier), a = that yaw + offset.y in degrees, taken as a - 360 above 180; y and z stay as built.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"

namespace Game::UI {

class CompassUIController : public Engine::Component {
public:
    // Scene data.
    Engine::Vector3 offset;
    float multiplier = 1.6f;

    // Run time: the transform followed, the strip and its first-frame position.
    Engine::Ref<Engine::Transform> targetTransform;
    Engine::Ref<Engine::Transform> links;
    Engine::Vector3 defaultPosition;

    // Where the strip goes for a yaw (degrees).
    float StripX(float yaw) const;
    void OnPlayerUpdate();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::EventToken update_;
};

}  // namespace Game::UI
