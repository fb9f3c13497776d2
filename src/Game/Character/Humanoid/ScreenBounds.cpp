/*
 * Places a circle on the screen and tests or shortens pixel positions; the screen size is read
 * anew on each call, so a resize takes effect at once.
 */
#include "Game/Character/Humanoid/ScreenBounds.h"

#include "engine/camera/Screen.h"

namespace Game::Character::Humanoid {

Engine::Vector2 ScreenBounds::ScreenSize() {
    return {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
}

Engine::Vector2 ScreenBounds::Center() const {
    const Engine::Vector2 size = ScreenSize();
    return {centerPivot.x * size.x, centerPivot.y * size.y};
}

bool ScreenBounds::IsContains(Engine::Vector2 screenPosition) const {
    const Engine::Vector2 center = Center();
    // With the centre at (960, 540) and extents (1260, 940) the radius is 500.
    return (screenPosition - center).Magnitude() < (extents - center).Magnitude();
}

Engine::Vector2 ScreenBounds::PointOnBounds(Engine::Vector2 screenPosition) const {
    const float limit = extents.Magnitude();
    const float length = screenPosition.Magnitude();
    return length > limit ? screenPosition * (limit / length) : screenPosition;
}

}  // namespace Game::Character::Humanoid
