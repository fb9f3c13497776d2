/*
 * Builds sprites that share their texture through a shared_ptr, so neither creating nor cloning
 * one copies pixels.
 */
#include "engine/resources/Sprite.h"

namespace Engine {

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, TextureRect rect, Vector2 pivot, float pixelsPerUnit)
    : Object(std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::FromTexture(const std::shared_ptr<Texture>& texture, float pixelsPerUnit) {
    if (!texture) return nullptr;
    // A 64 by 32 texture gives the rectangle 0, 0, 64, 32.
    TextureRect rect{0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return std::make_shared<Sprite>(texture->Name(), texture, rect, Vector2{0.5f, 0.5f}, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Clone() const {
    auto copy = std::make_shared<Sprite>(Name() + "(Clone)", texture_, rect_, pivot_, pixelsPerUnit_);
    // The constructor takes no border, so it is carried over by hand; without this the clone would
    // lose its nine-slice.
    copy->border_ = border_;
    return copy;
}

}  // namespace Engine
