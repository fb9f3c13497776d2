/*
 * Turns both kinds of registration into an Entry that differs only in how the collection's life is
 * followed, then sends it through Register. Entries of destroyed collections stay in the list and
 * are filtered out on reading.
 */
#include "Architecture/Providers/ResourcesProvider/ResourcesManager.h"

#include "engine/core/Object.h"
#include "engine/log/Debug.h"

namespace Architecture::Providers::ResourcesProvider {

namespace {
std::string TextOf(IAssetsCollection<>& c) {
    if (auto* o = dynamic_cast<Engine::Object*>(&c)) return o->ToString();
    return FullTypeName(typeid(c));
}
}  // namespace

void ResourcesManager::AddCollection(IAssetsCollection<>& collection) {
    Entry e;
    e.raw = &collection;
    // Only an engine object has a life token. Any other collection passed by reference counts as
    // existing forever, so its owner must keep it alive while the registry is in use.
    if (auto* o = dynamic_cast<Engine::Object*>(&collection)) {
        e.life = o->LifeToken();
        e.tracked = true;
    }
    Register(std::move(e));
}

void ResourcesManager::AddCollection(std::shared_ptr<IAssetsCollection<>> collection) {
    if (!collection) {
        Engine::Debug::LogError("[ResourcesManager] Add Collection: no collection");
        return;
    }
    Entry e;
    // Taken before the move below, which leaves the parameter empty.
    e.raw = collection.get();
    e.owned = std::move(collection);
    Register(std::move(e));
}

void ResourcesManager::Register(Entry entry) {
    IAssetsCollection<>& c = *entry.raw;
    Engine::Debug::Log("Add Collection " + TextOf(c));
    // Stored before the event is raised, so a listener that searches the registry already finds
    // the new collection. The reference c points to the collection, not to the entry, and survives
    // this move.
    list_.push_back(std::move(entry));
    OnCollectionAdded.Raise(c);
}

std::vector<IAssetsCollection<>*> ResourcesManager::Collections() const {
    std::vector<IAssetsCollection<>*> out;
    for (const Entry& e : list_)
        if (e.Exists()) out.push_back(e.raw);
    return out;
}

}  // namespace Architecture::Providers::ResourcesProvider
