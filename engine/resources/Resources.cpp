/*
 * Stores assets in a map keyed by type and path together, so one path can hold an asset of each
 * type. Atlas requests bypass that map and go to the listeners of AtlasRequested.
 */
#include "engine/resources/Resources.h"

#include "engine/log/Debug.h"

namespace Engine {

namespace {
Resources* g_current = nullptr;
}

Resources::Resources() : previous_(g_current) { g_current = this; }

Resources::~Resources() {
    if (g_current == this) g_current = previous_;
}

Resources& Resources::Current() {
    if (g_current) return *g_current;
    // never destroyed: it may be asked for during exit; it becomes the current one
    static Resources* process = new Resources();
    return *process;
}

bool Resources::AddRaw(std::type_index type, const std::string& path, std::shared_ptr<void> asset) {
    if (path.empty() || !asset) {
        Debug::LogError("A resource needs a path and an asset");
        return false;
    }
    // Replacing drops only the registry's share; whoever loaded the old asset keeps it alive.
    auto [it, added] = assets_.insert_or_assign({type, path}, std::move(asset));
    if (!added) Debug::LogWarning("Resource replaced: " + path);
    return true;
}

std::shared_ptr<void> Resources::Find(std::type_index type, const std::string& path) const {
    auto it = assets_.find({type, path});
    return it == assets_.end() ? nullptr : it->second;
}

bool Resources::RequestAtlas(const std::string& tag, AtlasCallback callback) {
    if (AtlasRequested.Empty()) {
        Debug::LogWarning("Sprite atlas '" + tag + "' was requested but nobody answers atlas requests");
        return false;
    }
    // True means the request was raised, not that an atlas was delivered.
    AtlasRequested.Raise(tag, callback);
    return true;
}

}  // namespace Engine
