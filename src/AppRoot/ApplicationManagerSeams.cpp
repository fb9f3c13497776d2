// Seam of the game's root that the state persistence driver completes.
#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Architecture/Providers/SerializerManager.h"
#include "CommonCode/Packages/SQLiteDatabase/GameDataSerializer.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "engine/log/Debug.h"

namespace AppRoot {

// The driver is built here once it exists: over ModelManager() and a CompositeDataSerializer of a
// DatabaseDataSerializer then a JsonDatabaseDataSerializer (with JsonConverterEngineExtension's
// settings), both over DataBaseManager's GameDataBase.
// Without an open game database the current driver stays.
std::shared_ptr<Architecture::Common::SerializerManager> ApplicationManager::BuildSerializerManager() {
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    if (!db || !ModelManager()) {
        Engine::Debug::LogError("[ApplicationManager] CreateSerializer: no game database is open", this);
        return SerializerManagerPtr();
    }
    return std::make_shared<Architecture::Common::SerializerManager>(
        *ModelManager(), Packages::SQLiteDatabase::CreateGameDataSerializer(db));
}

namespace {
// The database manager announces each opened slot database on the root's bus.
[[maybe_unused]] const bool serializerCreatedWired = [] {
    Game::DataBase::DataBaseManager::SetSerializerCreatedHandler([] {
        if (auto* root = ApplicationManager::Instance())
            if (root->EventManager()) root->EventManager()->PushEvent(EventSerializerCreated{});
    });
    return true;
}();
}  // namespace

}  // namespace AppRoot
