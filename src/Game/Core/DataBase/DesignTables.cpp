/*
 * Collects the row-class mappings of the design database into one list, so that a copy of the
 * database can be compared with the classes that read it. Each mapping is taken from
 * TableMapping::Get for its row class, and the list carries addresses, not copies. No state is
 * kept here, so every call builds a new vector.
 */
#include "Game/Core/DataBase/DesignTables.h"

#include "Game/Core/DataBase/Classes/ArmourData.h"
#include "Game/Core/DataBase/Classes/AttackBalance.h"
#include "Game/Core/DataBase/Classes/CraftPivot.h"
#include "Game/Core/DataBase/Classes/CraftRecord.h"
#include "Game/Core/DataBase/Classes/DropBalance.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/DataBase/Classes/UpgradeBalance.h"
#include "Game/Core/DataBase/UltimateData.h"
#include "Game/Character/Player/LevelDot.h"
#include "Game/Core/CraftSystem/Workbenches/Data/WorkbenchBalance.h"
#include "Game/Core/ECS/Systems/LootSystem/LootboxBalance.h"
#include "Game/Creatures/SmartAI/AIBehaviourBalance.h"
#include "Game/GlobalMap/IslandData.h"
#include "Game/Lootbox/Data/ShopLootbox.h"
#include "Game/Shop/ShopBalance.h"
#include "Game/Shop/ShopCategoryBalance.h"
#include "Game/Shop/ShopPivot.h"
#include "Systems/SeamlessWorld/SeamlessWorld.h"

namespace Game::DataBase {

// The pointers are non-owning: a caller reads through them and must not delete them. A check that
// walks this list knows nothing of a table left out of it, so a new design table needs its row
// class's header above and an entry below.
std::vector<const Engine::Sql::TableMapping*> DesignTables::Mappings() {
    using namespace Classes;
    using Engine::Sql::TableMapping;
    // Unqualified names resolve through the enclosing namespaces or the using-directive for
    // Classes.
    return {&TableMapping::Get<Patterns::Portable::SQLiteDatabase::UltimateData>(),
            &TableMapping::Get<CraftPivot>(),
            &TableMapping::Get<CraftRecord>(),
            &TableMapping::Get<DropBalance>(),
            &TableMapping::Get<ArmourData>(),
            &TableMapping::Get<AttackBalance>(),
            &TableMapping::Get<SourceBalance>(),
            &TableMapping::Get<ShopPivot>(),
            &TableMapping::Get<UpgradeBalance>(),
            &TableMapping::Get<Craft::Workbenches::WorkbenchBalance>(),
            &TableMapping::Get<Core::Development::Systems::LootboxBalance>(),
            &TableMapping::Get<Environment::SmartAI::AIBehaviourBalance>(),
            &TableMapping::Get<ShopLootbox>(),
            &TableMapping::Get<Player::LevelDot>(),
            &TableMapping::Get<Systems::Seamless_World::SeamlessWorld>(),
            &TableMapping::Get<GlobalMap::IslandData>(),
            &TableMapping::Get<ShopBalance>(),
            &TableMapping::Get<ShopCategoryBalance>()};
}

}  // namespace Game::DataBase
