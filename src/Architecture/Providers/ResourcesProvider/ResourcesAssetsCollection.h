/*
 * Loads assets by name on demand and holds a shared handle to each, which lets it give out raw
 * pointers. GetObject goes through the virtual Find, so a subclass can change the lookup there.
 */
#pragma once
// A plain collection over the engine's built-in resources: a lookup loads folder/name.
#include <memory>
#include <string>
#include <vector>

#include "Architecture/Providers/Assets/Abstracts/IAssetsCollection.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace Architecture::Providers::ResourcesProvider {

template <class T>
class ResourcesAssetsCollection : public Assets::Abstracts::IAssetsCollection<T> {
public:
    explicit ResourcesAssetsCollection(std::string folder) : _folder(std::move(folder)) {}

    T* GetObject(const std::string& assetName) override { return Find(assetName); }
    // Lists the results of past lookups, not the folder's content: it is empty before the first
    // successful one.
    std::vector<T*> Entries() const override {
        std::vector<T*> out;
        for (const auto& a : _assetsList) out.push_back(a.get());
        return out;
    }
    using Assets::Abstracts::IAssetsCollection<T>::GetObject;

protected:
    // Every successful lookup appends the asset again, also for a name loaded before.
    virtual T* Find(const std::string& objectName) {
        if (objectName.empty()) {
            Engine::Debug::LogException("[PrefabsManager]::GetPrefab::No Prefab " + objectName, "Exception");
            return nullptr;
        }
        // Folder "Icons" with name "gold" loads "Icons/gold"; an empty folder passes "gold" alone,
        // without a leading slash.
        std::shared_ptr<T> asset =
            Engine::Resources::Current().Load<T>(_folder.empty() ? objectName : _folder + "/" + objectName);
        if (!asset) {
            Engine::Debug::LogWarning("[PrefabsManager]::Null prefab: " + objectName);
            return nullptr;
        }
        // The local handle ends with this call, so the stored copy is what keeps a reference
        // behind the returned raw pointer.
        _assetsList.push_back(asset);
        return asset.get();
    }

private:
    std::string _folder;
    std::vector<std::shared_ptr<T>> _assetsList;
};

}  // namespace Architecture::Providers::ResourcesProvider
