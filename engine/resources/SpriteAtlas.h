#pragma once
// A set of sprites packed under one tag. Its lookups hand out copies, named sprite name + "(Clone)".
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"

namespace Engine {

class SpriteAtlas : public Object {
public:
    explicit SpriteAtlas(std::string tag) : Object(std::move(tag)) {}

    // Content code fills the atlas.
    void Add(std::shared_ptr<Sprite> sprite);

    int SpriteCount() const { return static_cast<int>(sprites_.size()); }
    // Copies of every sprite, in the order they were added.
    std::vector<std::shared_ptr<Sprite>> GetSprites() const;
    // A copy of the sprite of that name; null when the atlas has none.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;

private:
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace Engine
