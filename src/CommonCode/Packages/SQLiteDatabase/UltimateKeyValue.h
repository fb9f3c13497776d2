#pragma once
// One row of the key-value table: a key and its text (which may be absent).
#include <cstddef>
#include <optional>
#include <string>

#include "engine/sql/TableMapping.h"
#include "engine/types/TypeRegistry.h"

namespace Packages::SQLiteDatabase::DatabasePrefs {

class UltimateKeyValue {
public:
    UltimateKeyValue() = default;
    UltimateKeyValue(std::string key, std::optional<std::string> value)
        : Key(std::move(key)), Value(std::move(value)) {}
    virtual ~UltimateKeyValue() = default;

    std::string Key;
    std::optional<std::string> Value;

    // Rows are equal when their keys are (exact comparison).
    bool operator==(const UltimateKeyValue& other) const { return Key == other.Key; }
    std::size_t GetHashCode() const { return std::hash<std::string>{}(Key); }
    std::string ToString() const { return "Key: " + Key + " Value: " + Value.value_or(""); }
};

ENGINE_TYPE(UltimateKeyValue, "Packages.SQLiteDatabase.DatabasePrefs.UltimateKeyValue")
    .Field("Key", &UltimateKeyValue::Key)
    .With(Engine::Sql::PrimaryKeyAttribute{})
    .Field("Value", &UltimateKeyValue::Value);

}  // namespace Packages::SQLiteDatabase::DatabasePrefs
