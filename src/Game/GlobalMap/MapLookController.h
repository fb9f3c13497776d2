#pragma once
// Pan and zoom of the map camera.
//
// - `UpdateDrag(d)`: the look point moves by the rig's horizontal forward (normalized; zero when
//   nearly vertical) × d.y × Sens and its right × d.x × Sens, is kept inside `CameraBounds` (its
//   closest point when outside) and `LookRoot` is placed there.
// - `UpdateZoom(z)`: `SetHeight(share + frame time × z)`.
// - `SetHeight(v)`: raises `OnHeightChange(v)` (unclamped) when v differs from the height's share, then
//   sets the share (the height clamps to 200..1800) and the rig's offset to (0, 0, -height).
// - `SetFocus(p)`: the look point's x and z. Enabled: the look point is taken from `LookRoot`.
#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"
#include "CommonCode/Portable/Cameras/FollowTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Game::GlobalMap {

class MapLookController : public Engine::Component {
public:
    static Engine::Event<float>& OnHeightChange();

    float Sens = 10.0f;
    Engine::Bounds CameraBounds;
    Engine::Ref<Engine::Transform> LookRoot;
    Engine::Ref<Patterns::Portable::Cameras::FollowTarget> FollowTarget;
    Engine::Vector3 NeedPosition{200.0f, 1400.0f, 1900.0f};
    Patterns::RangedFloat::RangedFloatValue Hieght{200.0f, 1800.0f, 1600.0f};

    void UpdateDrag(Engine::Vector2 delta);
    void UpdateZoom(float delta);
    void SetHeight(float share);
    void SetFocus(const Engine::Vector3& point);

    void OnEnable() override;
};

}  // namespace Game::GlobalMap
