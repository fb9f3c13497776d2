/*
 * Registers an island's table row with the type system and converts its danger level between enum
 * and text, so the "Danger" column goes through the two text methods.
 */
#include "Game/GlobalMap/IslandData.h"

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "engine/log/Debug.h"

namespace Game::GlobalMap {

std::string IslandData::DangerText() const { return Engine::TypeRegistry::EnumName(Danger); }

void IslandData::SetDangerText(const std::string& text) {
    if (auto value = Engine::TypeRegistry::EnumParse<Game::GlobalMap::Danger>(text)) {
        Danger = *value;
        return;
    }
    Engine::Debug::LogError("[IslandData] Unknown danger '" + text + "' of " + Name);
    // The explicit reset matters when an object is reused: a row that held Hard does not keep it
    // after an unknown text.
    Danger = Game::GlobalMap::Danger::Safe;
}

ENGINE_TYPE(IslandData, "Game.GlobalMap.IslandData")
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"IslandData"})
    .Field("Name", &IslandData::Name)
    .Field("DisplayName", &IslandData::DisplayName)
    .Property("Danger", &IslandData::DangerText, &IslandData::SetDangerText)
    .Field("PvpEnabled", &IslandData::PvpEnabled)
    .Field("Resources", &IslandData::Resources);

}  // namespace Game::GlobalMap
