#pragma once
// The tables of the design database that the game reads, as their row classes' mappings: every table
// the packaged design database holds. The design data loader checks a copy of the design database
// against them before the game may use it, so a copy left by an older build that lacks one is
// written again from the package.
#include <vector>

#include "engine/sql/TableMapping.h"

namespace Game::DataBase {

class DesignTables {
public:
    static std::vector<const Engine::Sql::TableMapping*> Mappings();
};

}  // namespace Game::DataBase
