#pragma once
// A scene collection of object templates. A name no entry has answers a new placeholder object named
// "~" + the name, so a template lookup never answers null.
#include <string>

#include "Architecture/Providers/ResourcesProvider/MonoAssetsCollection.h"
#include "engine/core/SceneObject.h"

namespace Architecture::Providers::ResourcesProvider {

class PrefabsCollection : public MonoAssetsCollection<Engine::SceneObject> {
public:
    // The base lookup without a placeholder.
    Engine::SceneObject* GetObjectInternal(const std::string& name) { return MonoAssetsCollection::Find(name); }
    // The component M of the template (added when the object has none).
    template <class M>
    M* GetObject(const std::string& name) {
        return Cast<M>(Find(name));
    }
    using MonoAssetsCollection::GetObject;

protected:
    Engine::SceneObject* Find(const std::string& objectName) override;
    template <class M>
    M* Cast(Engine::SceneObject* prefab) {
        if (!prefab) return nullptr;
        if (M* m = prefab->GetComponent<M>()) return m;
        return prefab->AddComponent<M>();
    }
};

}  // namespace Architecture::Providers::ResourcesProvider
