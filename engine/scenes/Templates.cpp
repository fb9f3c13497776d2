/*
 * Stores template builders by key and builds each template on the first request for it, then
 * copies it for callers. Both Instantiate overloads go through Get, which returns the finished
 * template or runs the builder under the shared inactive holder. Templates are kept through Ref,
 * and an empty one means the template has to be built.
 */
#include "engine/scenes/Templates.h"

#include <cstdlib>
#include <exception>

#include "engine/log/Debug.h"

namespace Engine {

namespace {
Templates* g_current = nullptr;
}

SceneObject* CreateChild(SceneObject& parent, const std::string& name) {
    SceneObject* child = SceneObject::Create(name, parent.GetScene());
    child->GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
}

Templates::Templates(Runtime& runtime) : rt_(runtime), previous_(g_current) { g_current = this; }

Templates::~Templates() {
    // The built templates are children of the holder and go with it. There is no holder if nothing
    // was ever built.
    if (SceneObject* holder = holder_.Get()) rt_.DestroyImmediate(holder);
    if (g_current == this) g_current = previous_;
}

Templates& Templates::Current() {
    if (!g_current) {
        Debug::LogError("No template registry exists");
        std::abort();
    }
    return *g_current;
}

bool Templates::HasCurrent() { return g_current != nullptr; }

void Templates::Register(const std::string& key, TemplateBuilder builder) {
    if (key.empty() || !builder) {
        Debug::LogError("A template needs a key and a builder");
        return;
    }
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        Debug::LogWarning("Template builder replaced: " + key);
        // The old template is destroyed at once and the entry left unbuilt, so the next Get runs
        // the new builder.
        if (SceneObject* old = it->second.built.Get()) rt_.DestroyImmediate(old);
        it->second = Entry{std::move(builder), nullptr};
        return;
    }
    entries_.emplace(key, Entry{std::move(builder), nullptr});
}

bool Templates::IsBuilt(const std::string& key) const {
    auto it = entries_.find(key);
    return it != entries_.end() && it->second.built;
}

SceneObject* Templates::Holder() {
    if (SceneObject* h = holder_.Get()) return h;
    SceneObject* h = SceneObject::Create("Templates", rt_.TemplateScene());
    // Deactivated before anything is attached, so templates placed under it never become active in
    // the hierarchy.
    h->SetActive(false);
    holder_ = h;
    return h;
}

SceneObject* Templates::Get(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Debug::LogError("Template not found: " + key);
        return nullptr;
    }
    if (SceneObject* built = it->second.built.Get()) return built;

    // "Enemies/Boss/Big" gives "Big"; a key without a slash is used whole.
    auto slash = key.rfind('/');
    std::string name = slash == std::string::npos ? key : key.substr(slash + 1);
    TemplateBuilder builder = it->second.builder;  // the builder may register more templates
    SceneObject* holder = Holder();
    SceneObject* root = nullptr;
    std::string error;
    {
        // The root starts outside the holder, so the batch holds hooks back until it hangs under
        // the inactive holder and the builder has finished.
        Runtime::Batch batch(rt_);
        root = SceneObject::Create(name, rt_.TemplateScene());
        root->GetTransform().SetParent(&holder->GetTransform(), false);
        try {
            builder(*root);
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "unknown exception";
        }
    }
    if (!error.empty()) {
        Debug::LogError("Template '" + key + "' could not be built: " + error);
        // The partly built object is discarded and the entry stays unbuilt, so the next Get tries
        // the builder again.
        rt_.DestroyImmediate(root);
        return nullptr;
    }
    // The entry is looked up again because templates registered by the builder may have rehashed
    // the map and invalidated the iterator.
    entries_[key].built = root;
    return root;
}

SceneObject* Templates::Instantiate(const std::string& key, Transform* parent, bool worldPositionStays) {
    // The first call for a key may run its builder here; later calls only copy.
    SceneObject* t = Get(key);
    return t ? rt_.Instantiate(*t, parent, worldPositionStays) : nullptr;
}

SceneObject* Templates::Instantiate(const std::string& key, const Vector3& position, const Quaternion& rotation,
                                    Transform* parent) {
    SceneObject* t = Get(key);
    return t ? rt_.Instantiate(*t, position, rotation, parent) : nullptr;
}

}  // namespace Engine
