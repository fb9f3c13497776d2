// Seam of the game's root that the state persistence driver completes.
#include "AppRoot/ApplicationManager.h"

namespace AppRoot {


// The driver is built here once it exists: over ModelManager() and a CompositeDataSerializer of a
// DatabaseDataSerializer then a JsonDatabaseDataSerializer (with JsonConverterEngineExtension's
// settings), both over DataBaseManager's GameDataBase.
std::shared_ptr<Architecture::Common::SerializerManager> ApplicationManager::BuildSerializerManager() { return nullptr; }

}  // namespace AppRoot
