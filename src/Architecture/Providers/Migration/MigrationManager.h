#pragma once
// A device-wide, only growing migration version ("migrator_version_key" in the device preferences).
// Migrate(version) collects the public fields marked MigratedField of every concrete registered
// record class implementing IDynamicData whose full name starts with the target module prefix,
// hands each to the migrator, then stores the version. A migrator error reaches the caller before
// the version is stored.
#include <cstdint>
#include <memory>
#include <string>

#include "Architecture/Providers/Migration/IMigrator.h"
#include "Architecture/Providers/Migration/MigratedField.h"

namespace Architecture::Providers::Migration {

// What a marked field hands the migrator: its key and version; the marker carries no format and no
// source, so they are JSON in the preferences.
class MigratedFieldData : public IMigrationData {
public:
    MigratedFieldData(std::string fieldName, const MigratedField& field)
        : FieldName(std::move(fieldName)), field_(field) {}
    MigrationFormat Format() const override { return MigrationFormat::JSON; }
    MigrationSource Source() const override { return MigrationSource::PlayerPref; }
    std::string Key() const override { return field_.Key; }
    std::int32_t Version() const override { return field_.Version; }
    std::string FieldName;

private:
    MigratedField field_;
};

class MigrationManager {
public:
    static constexpr const char* migratorVersionKey = "migrator_version_key";

    // `targetAssembly`: full-name prefix of the classes to scan (empty: every registered class).
    MigrationManager(std::string targetAssembly, std::shared_ptr<IMigrator> migrator);

    std::int32_t MigratedVersion() const;
    void Migrate(std::int32_t version);

private:
    void SetMigratedVersion(std::int32_t version);
    std::string targetAssembly;
    std::shared_ptr<IMigrator> migrator;
};

}  // namespace Architecture::Providers::Migration
