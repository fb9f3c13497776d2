/*
 * Describes one item to migrate through read-only accessors, so a migrator depends on this
 * interface and not on where the item was collected. Both enums are also registered with the
 * engine's type registry under their full names.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Architecture::Providers::Migration {

enum class MigrationFormat { JSON = 0, DATABASE = 1, BINARY = 2, HASHTABLE = 3 };
enum class MigrationSource { StreamingAssets = 0, PersistentDataPath = 1, PlayerPref = 2 };

class IMigrationData {
public:
    virtual ~IMigrationData() = default;
    virtual MigrationFormat Format() const = 0;
    virtual MigrationSource Source() const = 0;
    virtual std::string Key() const = 0;
    virtual std::int32_t Version() const = 0;
};

// The registration repeats the namespace and the enumerators by hand, so a change to either enum
// has to be made here too.
ENGINE_ENUM(MigrationFormat, "Architecture.Providers.Migration.MigrationFormat", JSON, DATABASE, BINARY, HASHTABLE);
ENGINE_ENUM(MigrationSource, "Architecture.Providers.Migration.MigrationSource", StreamingAssets, PersistentDataPath,
            PlayerPref);

}  // namespace Architecture::Providers::Migration
