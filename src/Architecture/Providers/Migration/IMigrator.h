/*
 * Sets a two-step contract: MigrationManager::Migrate asks CanMigrate for each item and passes the
 * same item to Migrate only when the answer is true.
 */
#pragma once
#include "Architecture/Providers/Migration/IMigrationData.h"

namespace Architecture::Providers::Migration {

class IMigrator {
public:
    virtual ~IMigrator() = default;
    virtual bool CanMigrate(const IMigrationData& data) = 0;
    virtual void Migrate(const IMigrationData& data) = 0;
};

}  // namespace Architecture::Providers::Migration
