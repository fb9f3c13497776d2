#pragma once
// The on-screen circle automatic aiming accepts targets in, in pixels. Center is centerPivot (a
// fraction of the screen size) scaled by the screen size; a point is inside while it is strictly
// nearer to Center than the point `extents` is.
#include "engine/math/Vector2.h"

namespace Game::Character::Humanoid {

struct ScreenBounds {
    ScreenBounds() = default;
    explicit ScreenBounds(Engine::Vector2 bounds) : extents(bounds) {}

    Engine::Vector2 extents;
    Engine::Vector2 centerPivot;

    // The screen's width and height in pixels.
    static Engine::Vector2 ScreenSize();
    Engine::Vector2 Center() const;
    bool IsContains(Engine::Vector2 screenPosition) const;
    // The point scaled down to the length of `extents` when it is longer.
    Engine::Vector2 PointOnBounds(Engine::Vector2 screenPosition) const;
};

}  // namespace Game::Character::Humanoid
