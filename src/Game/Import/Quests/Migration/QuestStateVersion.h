#pragma once
// Names of the imported quest state's format versions; nothing reads them.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::Import::Quests::Migration {

enum class QuestStateVersion : std::int32_t {
    Default = 0,
    Patch_0_1_422 = 1,
    V_0_1_432 = 2,
    V_0_4_2 = 3,
    V_0_4_5 = 4,
    V_0_4_6 = 5,
};

ENGINE_ENUM(QuestStateVersion, "Game.Import.Quests.Migration.QuestStateVersion", Default, Patch_0_1_422, V_0_1_432,
            V_0_4_2, V_0_4_5, V_0_4_6);

}  // namespace Game::Import::Quests::Migration
