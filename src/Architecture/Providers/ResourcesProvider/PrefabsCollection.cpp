/*
 * Overrides the virtual lookup behind GetObject to add the placeholder, while GetObjectInternal
 * names the base version explicitly and so bypasses it.
 */
#include "Architecture/Providers/ResourcesProvider/PrefabsCollection.h"

namespace Architecture::Providers::ResourcesProvider {

Engine::SceneObject* PrefabsCollection::Find(const std::string& objectName) {
    if (Engine::SceneObject* found = MonoAssetsCollection::Find(objectName)) return found;
    // The placeholder is not added to assetsList, so a second lookup of the same missing name
    // creates another object.
    Engine::SceneObject* placeholder = Engine::SceneObject::Create("~" + objectName);
    if (Engine::Exists(placeholder)) return placeholder;
    return Engine::SceneObject::Create();
}

}  // namespace Architecture::Providers::ResourcesProvider
