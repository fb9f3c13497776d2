#pragma once
// The state serializer of the game's persistence driver over one slot database: a composite of
// the table serializer (collections) and the key-value JSON serializer (everything else), in that
// order, with the saved-state JSON settings.
#include <memory>

#include "Architecture/Providers/State/CompositeDataSerializer.h"
#include "CommonCode/Packages/SQLiteDatabase/DatabaseDataSerializer.h"
#include "CommonCode/Packages/SQLiteDatabase/JsonDatabaseDataSerializer.h"

namespace Packages::SQLiteDatabase {

inline std::shared_ptr<Architecture::State::Providers::CompositeDataSerializer> CreateGameDataSerializer(
    const std::shared_ptr<DataService>& gameDataBase) {
    return std::make_shared<Architecture::State::Providers::CompositeDataSerializer>(
        std::vector<std::shared_ptr<Architecture::State::Providers::IDataSerializer>>{
            std::make_shared<DatabaseDataSerializer>(gameDataBase),
            std::make_shared<JsonDatabaseDataSerializer>(gameDataBase,
                                                         JsonConverterEngineExtension::CreateSettings())});
}

}  // namespace Packages::SQLiteDatabase
