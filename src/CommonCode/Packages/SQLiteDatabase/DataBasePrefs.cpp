/*
 * Opens the key-value table on a given or own data service, and finds and deletes its rows there.
 */
#include "CommonCode/Packages/SQLiteDatabase/DataBasePrefs.h"

namespace Packages::SQLiteDatabase::DatabasePrefs {

DataBasePrefs::DataBasePrefs(std::shared_ptr<SQLiteDatabase::DataService> dataService)
    : _prefsDatabase(std::move(dataService)) {
    if (!_prefsDatabase) _prefsDatabase = std::make_shared<SQLiteDatabase::DataService>("PrefsDatabase");
    _prefsDatabase->CreateTable<UltimateKeyValue>();
}

void DataBasePrefs::DeleteKey(const std::string& key) {
    _prefsDatabase->Delete(std::make_shared<UltimateKeyValue>(key, std::nullopt));
}

// Scans the cached list from the front, so the cost grows with the number of keys. The row
// returned is the cached object itself: changing it changes the cache.
std::shared_ptr<UltimateKeyValue> DataBasePrefs::Find(const std::string& key) {
    auto table = _prefsDatabase->Table<UltimateKeyValue>();
    for (auto& r : *table)
        if (r && r->Key == key) return r;
    return nullptr;
}

}  // namespace Packages::SQLiteDatabase::DatabasePrefs
