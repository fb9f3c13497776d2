#pragma once
// Collection records as rows of the table of their element class (a single record as the first row
// of its own class's table). Rows are written with the untyped insert-or-replace (no cache, joining
// the open transaction). Nothing in the game stores a collection record; the composite of the
// game's driver lists this serializer first anyway.
#include <memory>
#include <string>

#include "Architecture/Providers/State/AbstractDataSerializer.h"
#include "CommonCode/Packages/SQLiteDatabase/DataService.h"

namespace Packages::SQLiteDatabase {

class DatabaseDataSerializer : public Architecture::State::Providers::AbstractDataSerializer<void> {
public:
    using DataType = Architecture::State::Providers::DataType;

    explicit DatabaseDataSerializer(std::shared_ptr<DataService> dataService);
    // Opens its own DataService(name) in the persistent data folder; creates no table.
    explicit DatabaseDataSerializer(const std::string& name);

    // Collections (a text counts as one).
    bool CanProvide(const DataType& type) const override { return type.IsEnumerable(); }
    std::shared_ptr<void> Deserialize(const DataType& type) override;
    void Serialize(const std::shared_ptr<void>& data, const DataType& type) override;

    using IDataSerializer::Deserialize;
    using IDataSerializer::Serialize;

private:
    std::shared_ptr<DataService> _database;
};

}  // namespace Packages::SQLiteDatabase
