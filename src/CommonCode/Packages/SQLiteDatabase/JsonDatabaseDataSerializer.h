#pragma once
// Records as compact JSON in the game database's key-value table (UltimateKeyValue), one row per
// storage key. Writes join the open transaction (durable at the next commit).
// - Deserialize: a missing row or an empty text reads as "[]" for a collection and "{}" otherwise,
//   so a record never written comes back as a new default record.
// - Serialize: an empty or "{}" text is logged as an exception with that text and still stored.
// - The JSON text is made and read with the settings given (JsonConverterEngineExtension's for saved
//   state).
// - JSON and database errors reach the caller.
#include <memory>
#include <string>

#include "Architecture/Providers/State/AbstractDataSerializer.h"
#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "CommonCode/Packages/SQLiteDatabase/JsonConverterEngineExtension.h"

namespace Packages::SQLiteDatabase {

class JsonDatabaseDataSerializer : public Architecture::State::Providers::AbstractDataSerializer<void> {
public:
    using DataType = Architecture::State::Providers::DataType;
    static constexpr const char* jsonClassValue = "{}";
    static constexpr const char* jsonArrayValue = "[]";

    JsonDatabaseDataSerializer(std::shared_ptr<DataService> dataService,
                               std::shared_ptr<const Engine::JsonSerializerSettings> jsonSerializerSettings);
    // Opens its own DataService(name) in the persistent data folder, without settings (engine-object
    // members left out).
    explicit JsonDatabaseDataSerializer(const std::string& name);

    bool CanProvide(const DataType& type) const override { return !type.IsEnumerable(); }
    std::shared_ptr<void> Deserialize(const DataType& type) override;
    void Serialize(const std::shared_ptr<void>& data, const DataType& type) override;
    // Serialize<TData>(data): stored alike, but the text is made without the settings (engine-object
    // members left out). Nothing in the game calls it.
    void SerializeGeneric(const std::shared_ptr<void>& data, const DataType& type) override;

    using IDataSerializer::Deserialize;
    using IDataSerializer::Serialize;

private:
    void Write(const std::shared_ptr<void>& data, const DataType& type, const Engine::JsonSerializerSettings* settings);

    std::shared_ptr<DataService> _database;
    std::shared_ptr<const Engine::JsonSerializerSettings> _jsonSerializerSettings;
};

}  // namespace Packages::SQLiteDatabase
