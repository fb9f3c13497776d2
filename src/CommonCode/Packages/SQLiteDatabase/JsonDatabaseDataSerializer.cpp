/*
 * Keeps each record as one JSON text in a key-value table, under a key derived from its type.
 * Reading and writing both get the key from GetSerializationKey, which is what lets a stored row
 * be found again. The constructor creates the table, so both can rely on it. The two public write
 * methods differ only in the settings they pass to Write.
 */
#include "CommonCode/Packages/SQLiteDatabase/JsonDatabaseDataSerializer.h"

#include "Architecture/Providers/State/JsonRecordText.h"
#include "CommonCode/Packages/SQLiteDatabase/UltimateKeyValue.h"
#include "engine/log/Debug.h"

namespace Packages::SQLiteDatabase {

using Architecture::State::Providers::RecordFromJson;
using Architecture::State::Providers::RecordToJson;
using DatabasePrefs::UltimateKeyValue;

JsonDatabaseDataSerializer::JsonDatabaseDataSerializer(std::shared_ptr<DataService> dataService,
                                                       std::shared_ptr<const Engine::JsonSerializerSettings> settings)
    : _database(std::move(dataService)), _jsonSerializerSettings(std::move(settings)) {
    // The parameter has already been moved from here, so the call must go through the member.
    _database->CreateTable<UltimateKeyValue>();
}

JsonDatabaseDataSerializer::JsonDatabaseDataSerializer(const std::string& name)
    : JsonDatabaseDataSerializer(std::make_shared<DataService>(name), nullptr) {}

std::shared_ptr<void> JsonDatabaseDataSerializer::Deserialize(const DataType& type) {
    const std::string key = GetSerializationKey(type);
    auto row = _database->GetRecord<UltimateKeyValue>([&](const UltimateKeyValue& r) { return r.Key == key; });
    std::string text = row && row->Value ? *row->Value : std::string();
    // A missing row, a row without a value and an empty text all end up here, so the caller gets a
    // record read from the default text for its shape.
    if (text.empty()) text = type.IsEnumerable() ? jsonArrayValue : jsonClassValue;
    return RecordFromJson(text, type, _jsonSerializerSettings.get());
}

void JsonDatabaseDataSerializer::Serialize(const std::shared_ptr<void>& data, const DataType& type) {
    Write(data, type, _jsonSerializerSettings.get());
}

// Passes null settings even when the serializer holds some, so the resolver and converters in them
// play no part in this text.
void JsonDatabaseDataSerializer::SerializeGeneric(const std::shared_ptr<void>& data, const DataType& type) {
    Write(data, type, nullptr);
}

void JsonDatabaseDataSerializer::Write(const std::shared_ptr<void>& data, const DataType& type,
                                       const Engine::JsonSerializerSettings* settings) {
    const std::string text = RecordToJson(type, data.get(), settings);
    const std::string key = GetSerializationKey(type);
    if (text.empty() || text == jsonClassValue) Engine::Debug::LogException(text, "Exception");
    _database->WriteSingle<UltimateKeyValue>(std::make_shared<UltimateKeyValue>(key, text), true);
}

}  // namespace Packages::SQLiteDatabase
