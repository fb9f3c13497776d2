#pragma once
// The root's registry of asset collections: collections in order of registration (a collection may be
// registered twice; nothing is removed), handed out by type, and an event for every registration.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Architecture/Common/TypeNames.h"
#include "Architecture/Providers/Assets/Abstracts/IAssetsCollection.h"
#include "engine/events/Event.h"
#include "engine/resources/Resources.h"

namespace Architecture::Providers::ResourcesProvider {

using Assets::Abstracts::IAssetsCollection;

class ResourcesManager {
public:
    ResourcesManager() = default;
    ResourcesManager(const ResourcesManager&) = delete;
    ResourcesManager& operator=(const ResourcesManager&) = delete;

    void Initialize() {}

    // A collection owned elsewhere (a scene component: it counts as absent once destroyed).
    void AddCollection(IAssetsCollection<>& collection);
    // A collection the registry keeps alive (a settings asset, a plain collection).
    void AddCollection(std::shared_ptr<IAssetsCollection<>> collection);

    // Raised with every registered collection.
    Engine::Event<IAssetsCollection<>&> OnCollectionAdded;

    // The first registered collection that is an M (a destroyed scene collection is skipped), else one
    // loaded from the built-in resources under M's simple class name (not registered); null for none.
    template <class M>
    M* GetCollection() const {
        for (const Entry& e : list_) {
            if (!e.Exists()) continue;
            if (auto* m = dynamic_cast<M*>(e.raw)) return m;
        }
        return Engine::Resources::Current().Load<M>(SimpleTypeName(typeid(M))).get();
    }
    // With an action: calls it now with the collection found or loaded (when there is one) and again
    // for every M registered later; answers null.
    template <class M>
    M* GetCollection(std::function<void(M*)> createAction) {
        M* found = GetCollection<M>();
        if (!createAction) return found;
        if (found) createAction(found);
        OnCollectionAdded.Add([createAction](IAssetsCollection<>& added) {
            if (auto* m = dynamic_cast<M*>(&added)) createAction(m);
        });
        return nullptr;
    }

    // Registered collections that still exist, in registration order.
    std::vector<IAssetsCollection<>*> Collections() const;

private:
    struct Entry {
        IAssetsCollection<>* raw = nullptr;
        std::shared_ptr<IAssetsCollection<>> owned;
        std::weak_ptr<void> life;  // engine objects: expires when destroyed
        bool tracked = false;
        bool Exists() const { return !tracked || !life.expired(); }
    };
    void Register(Entry entry);

    std::vector<Entry> list_;
};

}  // namespace Architecture::Providers::ResourcesProvider
