/*
 * Turns encoded image bytes into a sprite in two steps, decoding a texture first and wrapping it
 * only when decoding succeeded.
 */
#include "Services/ConcreteServices/PlayerData/PlayerData.h"

#include "engine/resources/Texture.h"

namespace Services::ConcreteServices::PlayerData {

std::shared_ptr<Engine::Sprite> PlayerData::ConvertToSprite(const std::vector<std::uint8_t>& bytes) {
    auto texture = Engine::Texture::Decode(bytes);
    return texture ? Engine::Sprite::FromTexture(texture) : nullptr;
}

}  // namespace Services::ConcreteServices::PlayerData
