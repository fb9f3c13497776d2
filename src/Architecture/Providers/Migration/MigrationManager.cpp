/*
 * Runs a migration pass in two phases, with the stored version as the gate at the start and the
 * mark of completion at the end. The type registry is scanned into a local list first, and the
 * migrator is called only after the scan is finished.
 */
#include "Architecture/Providers/Migration/MigrationManager.h"

#include <stdexcept>
#include <vector>

#include "Architecture/Providers/State/IDataHandler.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/types/TypeRegistry.h"

namespace Architecture::Providers::Migration {

MigrationManager::MigrationManager(std::string target, std::shared_ptr<IMigrator> m)
    : targetAssembly(std::move(target)), migrator(std::move(m)) {}

std::int32_t MigrationManager::MigratedVersion() const { return Engine::Prefs::GetInt(migratorVersionKey, 0); }

void MigrationManager::SetMigratedVersion(std::int32_t version) { Engine::Prefs::SetInt(migratorVersionKey, version); }

void MigrationManager::Migrate(std::int32_t version) {
    // With 3 stored, a call with 2 or 3 returns here and a call with 4 goes on. A field's own
    // version is not compared in this method; it only travels to the migrator with the data.
    if (MigratedVersion() >= version) return;
    std::vector<MigratedFieldData> fields;
    for (const Engine::TypeInfo* type :
         Engine::TypeRegistry::ConcreteTypesAssignableTo<State::Providers::IDynamicData>()) {
        // rfind limited to position 0 can match only at the start, so this is a prefix test:
        // "Game" accepts "Game.X" and also "GameTools.X".
        if (type->FullName().rfind(targetAssembly, 0) != 0) continue;
        for (const Engine::FieldInfo* field : type->Fields()) {
            if (!field->IsPublic()) continue;
            if (auto* marker = field->Attributes().Find<MigratedField>()) fields.emplace_back(field->Name(), *marker);
        }
    }
    for (const MigratedFieldData& data : fields) {
        // A missing migrator and a refused field are both logged, and the loop goes on, so neither
        // keeps the version from being stored.
        if (migrator && migrator->CanMigrate(data))
            migrator->Migrate(data);
        else
            Engine::Debug::LogException(std::runtime_error("Cant migrate field: " + data.FieldName));
    }
    SetMigratedVersion(version);
}

}  // namespace Architecture::Providers::Migration
