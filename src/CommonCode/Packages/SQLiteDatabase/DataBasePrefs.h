#pragma once
// A typed key-value store over the table UltimateKeyValue of one data service. Values are stored
// as invariant texts (PrefsValueText.h), so a file reads the same on every device. Every call goes
// through the service's cached table; writes join (or open) the service's transaction and become
// durable at its next commit.
#include <memory>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "CommonCode/Packages/SQLiteDatabase/PrefsValueText.h"
#include "CommonCode/Packages/SQLiteDatabase/UltimateKeyValue.h"

namespace Packages::SQLiteDatabase::DatabasePrefs {

class DataBasePrefs {
public:
    // Without a service the store opens its own file "PrefsDatabase" in the persistent data folder.
    explicit DataBasePrefs(std::shared_ptr<SQLiteDatabase::DataService> dataService = nullptr);

    const std::shared_ptr<SQLiteDatabase::DataService>& DataService() const { return _prefsDatabase; }

    template <class T>
    void WriteKey(const std::string& key, const T& value) {
        auto text = ValueText::ToText(value);  // converts before anything changes
        _prefsDatabase->WriteSingle(std::make_shared<UltimateKeyValue>(key, std::move(text)), true);
    }

    template <class T>
    T GetKey(const std::string& key) {
        auto row = Find(key);
        if (!row) {
            Engine::Debug::LogWarning("Data not found " + key);
            return T{};
        }
        if (auto v = ValueText::FromText<T>(row->Value)) return *v;
        Engine::Debug::LogException(
            "ParseError: key " + key + " value " + row->Value.value_or("") + " " + ValueText::TypeName<T>(),
            "FormatException");
        return T{};
    }

    template <class T>
    bool TryGetKey(const std::string& key, T& value) {
        auto row = Find(key);
        std::optional<T> v;
        if (row) v = ValueText::FromText<T>(row->Value);
        value = v ? *v : T{};
        return v.has_value();
    }

    bool HasKey(const std::string& key) { return Find(key) != nullptr; }
    void DeleteKey(const std::string& key);

private:
    std::shared_ptr<UltimateKeyValue> Find(const std::string& key);

    std::shared_ptr<SQLiteDatabase::DataService> _prefsDatabase;
};

}  // namespace Packages::SQLiteDatabase::DatabasePrefs
