// Seams of the game's root that the services framework and the state persistence driver complete.
#include "AppRoot/ApplicationManager.h"

namespace AppRoot {

// The services manager is built here once it exists: from EventManager(), SettingsCollection,
// ControllersManager(), a new JsonPrefsDataSerializer and no completion action.
std::shared_ptr<Services::Core::ServicesManager> ApplicationManager::BuildServicesManager() { return nullptr; }

// The driver is built here once it exists: over ModelManager() and a CompositeDataSerializer of a
// DatabaseDataSerializer then a JsonDatabaseDataSerializer (with JsonConverterEngineExtension's
// settings), both over DataBaseManager's GameDataBase.
std::shared_ptr<Architecture::Common::SerializerManager> ApplicationManager::BuildSerializerManager() { return nullptr; }

}  // namespace AppRoot
