#pragma once
// Scene tag names and the names shown to the player for tags.
#include <map>
#include <string>

namespace Game::Constants {

class Tags {
public:
    static constexpr const char* FIRE_PLACE = "FirePlace";
    static constexpr const char* PLAYER = "Player";
    static constexpr const char* TERRAIN = "Terrain";

    // Tag name -> shown name ("Builded" -> "Foundation"); a tag without an entry is shown unchanged.
    static const std::map<std::string, std::string>& TagNameMapper();
};

}  // namespace Game::Constants
