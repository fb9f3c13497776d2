#pragma once
// Object templates: builders registered by a key, each built once (on first use) into a template object
// kept in the runtime's template store, then copied. The store is never searched by the find functions
// and its objects run no hooks: every template hangs under one inactive holder object. A template keeps
// the active flag its builder gave it, so copies are active unless the builder deactivated the root (a
// copy of such a template runs no creation hook until it is activated).
//
// One registry per runtime: construct it after the runtime and destroy it before.
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Engine {

// Fills in a template: `root` is already created and named; add components and children (see
// CreateChild) and set their fields.
using TemplateBuilder = std::function<void(SceneObject& root)>;

// Creates an object named `name` as a child of `parent`, in the parent's scene.
SceneObject* CreateChild(SceneObject& parent, const std::string& name);

class Templates {
public:
    explicit Templates(Runtime& runtime = Runtime::Current());
    ~Templates();
    Templates(const Templates&) = delete;
    Templates& operator=(const Templates&) = delete;

    static Templates& Current();
    static bool HasCurrent();

    // The key may be a path ("Folder/Name"); the template object is named after its last part.
    // Registering a key again replaces its builder (with a warning) and drops a template already built.
    void Register(const std::string& key, TemplateBuilder builder);
    bool Has(const std::string& key) const { return entries_.count(key) > 0; }
    bool IsBuilt(const std::string& key) const;

    // The template object, built on first use. Unknown key or failed build: logged error, null.
    SceneObject* Get(const std::string& key);
    // A copy named template name + "(Clone)" in the active scene (or under `parent`); null when the
    // template cannot be had.
    SceneObject* Instantiate(const std::string& key, Transform* parent = nullptr, bool worldPositionStays = false);
    SceneObject* Instantiate(const std::string& key, const Vector3& position, const Quaternion& rotation,
                             Transform* parent = nullptr);

private:
    struct Entry {
        TemplateBuilder builder;
        Ref<SceneObject> built;
    };
    SceneObject* Holder();

    Runtime& rt_;
    std::unordered_map<std::string, Entry> entries_;
    Ref<SceneObject> holder_;
    Templates* previous_ = nullptr;
};

}  // namespace Engine
