#pragma once
// The player's profile as the game shows it: display name and icon.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::PlayerData {

class PlayerData {
public:
    PlayerData() = default;
    explicit PlayerData(std::string displayName) : m_displayName(std::move(displayName)) {}

    const std::string& DisplayName() const { return m_displayName; }
    const std::shared_ptr<Engine::Sprite>& PlayerIcon() const { return m_playerIcon; }
    void SetPlayerIcon(std::shared_ptr<Engine::Sprite> icon) { m_playerIcon = std::move(icon); }

    // A sprite over the decoded PNG or JPEG bytes; null (with the decoder's error) when they do not decode.
    static std::shared_ptr<Engine::Sprite> ConvertToSprite(const std::vector<std::uint8_t>& bytes);

    std::string m_playerID;
    std::string m_alias;
    std::string m_displayName;
    std::shared_ptr<Engine::Sprite> m_playerIcon;
};

ENGINE_TYPE(PlayerData, "Services.ConcreteServices.PlayerData.PlayerData");

}  // namespace Services::ConcreteServices::PlayerData
