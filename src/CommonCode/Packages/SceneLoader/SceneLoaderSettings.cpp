/*
 * Registers the settings and link entry types with the engine and logs the entries' type names.
 */
#include "CommonCode/Packages/SceneLoader/SceneLoaderSettings.h"

#include <typeinfo>

#include "Architecture/Common/TypeNames.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Packages::SceneLoader {

void SceneLoaderSettings::Debug() const {
    // The vector holds its entries by value, so each line shows the same type.
    for (const ReferencesData& entry : referencesAssets) Engine::Debug::Log(Architecture::FullTypeName(typeid(entry)));
}

ENGINE_TYPE(SceneLoaderSettings, "Packages.SceneLoader.SceneLoaderSettings");
ENGINE_TYPE(ReferencesData, "Packages.SceneLoader.ReferencesData");

}  // namespace Packages::SceneLoader
