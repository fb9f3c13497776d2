#pragma once
#include <memory>

#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"

namespace Extensions {

class Texture2DExtensions {
public:
    // A sprite over the whole texture with its pivot at the centre; none for no texture.
    static std::shared_ptr<Engine::Sprite> ToSprite(const std::shared_ptr<Engine::Texture>& texture) {
        return Engine::Sprite::FromTexture(texture);
    }
};

}  // namespace Extensions
