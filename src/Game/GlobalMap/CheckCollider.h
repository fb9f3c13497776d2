#pragma once
// Hides `_root` while something of one physics layer overlaps a box: at most once per `DELAY` seconds
// (game time) it tests the box with centre = own position + `_bounds` / 2 + `_offset` and half size
// `_bounds` / 2 against layer `PhysicLayers` (triggers ignored, room for three results); `_root` is
// active exactly when nothing was found.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Collider;
}

namespace Game::GlobalMap {

class CheckCollider : public Engine::Component {
public:
    static constexpr float DELAY = 1.0f;
    static constexpr int GroundLayer = 31;

    Engine::Ref<Engine::SceneObject> _root;
    Engine::Vector3 _bounds;
    Engine::Vector3 _offset;
    int PhysicLayers = GroundLayer;

    int HitCount() const { return _count; }

    void OnFrame() override;

private:
    std::array<Engine::Collider*, 3> _results{};
    int _count = 0;
    float _lastTime = 0.0f;
};

}  // namespace Game::GlobalMap
