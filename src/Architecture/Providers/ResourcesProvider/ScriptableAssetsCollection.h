#pragma once
// A settings-asset collection: an editor-set list of assets (T an engine object, for its name). It is
// registered by whoever owns it, or by itself on OnLoaded when the root exists.
#include <memory>
#include <string>
#include <vector>

#include "Architecture/Common/TypeNames.h"
#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Providers/Assets/Abstracts/IAssetsCollection.h"
#include "Architecture/Providers/ResourcesProvider/ResourcesManager.h"
#include "engine/core/Object.h"
#include "engine/log/Debug.h"

namespace Architecture::Providers::ResourcesProvider {

template <class T>
class ScriptableAssetsCollection : public Engine::Object, public Assets::Abstracts::IAssetsCollection<T> {
public:
    explicit ScriptableAssetsCollection(std::string name = {}) : Engine::Object(std::move(name)) {}

    std::vector<std::shared_ptr<T>> assetsList;

    T* GetObject(const std::string& assetName) override { return Find(assetName); }
    std::vector<T*> Entries() const override {
        std::vector<T*> out;
        for (const auto& a : assetsList) out.push_back(a.get());
        return out;
    }
    using Assets::Abstracts::IAssetsCollection<T>::GetObject;

    // The loading step of an asset: registers with the root's registry when the root exists.
    static void OnLoaded(const std::shared_ptr<ScriptableAssetsCollection>& self) {
        Core::AbstractArchitectureManager* root = Core::AbstractArchitectureManager::Instance();
        if (self && root && root->ResourcesManager()) root->ResourcesManager()->AddCollection(self);
    }

protected:
    virtual T* Find(const std::string& objectName) {
        if (objectName.empty()) {
            Engine::Debug::LogException("[" + FullTypeName(typeid(*this)) + "]::Find::Null Or Empty objectName",
                                        "Exception");
            return nullptr;
        }
        for (const auto& a : assetsList)
            if (a && a->Name() == objectName) return a.get();
        return nullptr;
    }
};

}  // namespace Architecture::Providers::ResourcesProvider
