/*
 * Lays out a migrator hierarchy whose base seals both IMigrator methods, so the derived classes
 * differ only in what they are built from and what they keep. When MigrationManager uses one of
 * them, the first marked field ends its pass in CanMigrate; with no marked field, or a version
 * already reached, the migrator is not asked at all.
 */
#pragma once
// The migrators are stubs: asking any of them to check or migrate throws NotImplementedException.
#include <memory>
#include <string>
#include <vector>

#include "Architecture/Common/Exceptions.h"
#include "Architecture/Providers/Migration/IMigrator.h"
#include "Architecture/Providers/State/AbstractDataStorage.h"

namespace Architecture::Providers::Migration::Migrators {

class AbstractMigrator : public IMigrator {
public:
    // Since this is final, no subclass can supply its own check; a migrator with different
    // behaviour has to implement IMigrator directly.
    bool CanMigrate(const IMigrationData&) final {
        throw NotImplementedException("The method or operation is not implemented.");
    }
    void Migrate(const IMigrationData&) final {
        throw NotImplementedException("The method or operation is not implemented.");
    }
};

class Migrator : public AbstractMigrator {
public:
    // Shares ownership of the storage, which therefore lives at least as long as this migrator
    // holds it.
    explicit Migrator(std::shared_ptr<State::Providers::AbstractDataStorage> storage)
        : dataStorage(std::move(storage)) {}
    std::shared_ptr<State::Providers::AbstractDataStorage> dataStorage;
};

class FileMigrator : public Migrator {
public:
    // The path is only stored; construction opens no file.
    FileMigrator(std::shared_ptr<State::Providers::AbstractDataStorage> storage, std::string filePath)
        : Migrator(std::move(storage)), path(std::move(filePath)) {}
    std::string path;
};

class PrefsMigrator : public Migrator {
public:
    using Migrator::Migrator;
};

// Keeps neither of its arguments.
class CompositeMigrator : public AbstractMigrator {
public:
    CompositeMigrator(std::shared_ptr<IMigrator> /*first*/, std::vector<std::shared_ptr<IMigrator>> /*others*/) {}
};

}  // namespace Architecture::Providers::Migration::Migrators
