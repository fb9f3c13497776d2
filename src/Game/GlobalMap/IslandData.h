#pragma once
// One row of the design table "IslandData": what the map shows of an island. An island may have
// several rows, one per resource icon; its first row gives the display name and the PvP flag and is
// the travel destination record.
//
// - `Name`: the name of the island's scene object on the map.
// - `DisplayName`: a localization key of the category "Map.".
// - `Danger`: stored as the member name ("Safe", "Low", "Medium", "Hard"); an unknown name logs
//   "[IslandData] Unknown danger '<text>' of <Name>" and keeps `Safe`.
// - `Resources`: an item id whose icon the island's panel shows; 0 for none.
#include <cstdint>
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

enum class Danger { Safe = 0, Low = 1, Medium = 2, Hard = 3 };

ENGINE_ENUM(Danger, "Game.GlobalMap.Danger", Safe, Low, Medium, Hard);

class IslandData {
public:
    std::string Name;
    std::string DisplayName;
    Game::GlobalMap::Danger Danger = Game::GlobalMap::Danger::Safe;
    bool PvpEnabled = false;
    std::int32_t Resources = 0;

    std::string DangerText() const;
    void SetDangerText(const std::string& text);
};

}  // namespace Game::GlobalMap
