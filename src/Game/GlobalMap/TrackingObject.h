#pragma once
// A marker of something shown on the global map: the look of its pointer and its box.
//
// - `Target()`: the tracked transform when one is set (and alive), else the own transform.
// - `Bounds()`: centre = Target's position + Size / 2 + Offset, extents = Size (twice Size wide).
// - Enabled: joins `_trackingList` (when set); disabled: leaves it.
#include <memory>

#include "Game/GlobalMap/TrackingList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Sprite;
}

namespace Game::GlobalMap {

class TrackingObject : public Engine::Component {
public:
    std::shared_ptr<TrackingList> _trackingList;
    std::shared_ptr<Engine::Sprite> Sprite;
    Engine::Color BackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool KeepOnScreen = false;
    Engine::Vector3 Offset;
    Engine::Vector3 Size;
    Engine::Ref<Engine::Transform> _target;

    Engine::Transform* Target() const;
    Engine::Bounds Bounds() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::GlobalMap
