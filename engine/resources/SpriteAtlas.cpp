/*
 * Keeps the atlas's own sprites private and hands out clones, so a caller's changes to a sprite's
 * border stay out of the atlas.
 */
#include "engine/resources/SpriteAtlas.h"

#include "engine/log/Debug.h"

namespace Engine {

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    if (!sprite) {
        Debug::LogError("Cannot add a missing sprite to atlas " + Name());
        return;
    }
    sprites_.push_back(std::move(sprite));
}

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<std::shared_ptr<Sprite>> out;
    out.reserve(sprites_.size());
    // No null check is needed, because Add refuses missing sprites.
    for (auto& s : sprites_) out.push_back(s->Clone());
    return out;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    // With duplicate names the sprite added first wins.
    for (auto& s : sprites_)
        if (s->Name() == name) return s->Clone();
    return nullptr;
}

}  // namespace Engine
