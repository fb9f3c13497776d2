#pragma once
// A scene collection: an array of assets set by the scene builder, registered with the root's
// resources registry in its creation hook (class order -55, before scene models and controllers).
#include <memory>
#include <string>
#include <vector>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Providers/Assets/Abstracts/IAssetsCollection.h"
#include "Architecture/Providers/ExecutionOrderConstants.h"
#include "Architecture/Providers/ResourcesProvider/ResourcesManager.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"

namespace Architecture::Providers::ResourcesProvider {

template <class T>
class MonoAssetsCollection : public Engine::Component, public Assets::Abstracts::IAssetsCollection<T> {
public:
    static constexpr int ExecutionOrder = ExecutionOrderConstants::MonoAssetsCollection;

    // The editor-set array (an entry is empty when never set or destroyed).
    std::vector<Engine::Ref<T>> assetsList;
    const std::vector<Engine::Ref<T>>& AssetsList() const { return assetsList; }
    // Sets an entry that this collection keeps alive (assets not owned by a scene, such as sprites).
    void AddAsset(std::shared_ptr<T> asset) {
        assetsList.emplace_back(asset.get());
        owned_.push_back(std::move(asset));
    }

    T* GetObject(const std::string& assetName) override { return Find(assetName); }
    // The kept asset of that name as a shared handle (none when it is not one this collection keeps).
    std::shared_ptr<T> GetShared(const std::string& assetName) const {
        for (const auto& a : owned_)
            if (a && a->Name() == assetName) return a;
        return nullptr;
    }
    std::vector<T*> Entries() const override {
        std::vector<T*> out;
        for (const auto& r : assetsList) out.push_back(r.Get());
        return out;
    }
    using Assets::Abstracts::IAssetsCollection<T>::GetObject;

    void OnCreate() override {
        Core::AbstractArchitectureManager* root = Core::AbstractArchitectureManager::Instance();
        if (root && root->ResourcesManager()) root->ResourcesManager()->AddCollection(*this);
    }

protected:
    virtual T* Find(const std::string& objectName) {
        if (objectName.empty()) {
            Engine::Debug::LogException("[MonoAssetsCollection]::GetPrefab::No Prefab " + objectName, "Exception");
            return nullptr;
        }
        for (const auto& r : assetsList)
            if (!r) {
                Engine::Debug::LogException("Null Object", "Exception", Owner());
                break;
            }
        for (const auto& r : assetsList)
            if (r && r->Name() == objectName) return r.Get();
        Engine::Debug::LogWarning("Null prefab: " + objectName);
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<T>> owned_;
};

}  // namespace Architecture::Providers::ResourcesProvider
