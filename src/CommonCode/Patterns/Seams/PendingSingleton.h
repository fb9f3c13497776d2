#pragma once
// Stand-in for the framework's singleton bases until they land: the scene singleton (found in the
// loaded scenes) and the on-demand singleton (found, else created as "~" + class name and kept
// across scene loads). Classes call these from their static Instance(); when the bases arrive the
// classes derive from them instead and this header goes away.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Patterns::Seams {

template <class T>
class PendingSingleton {
public:
    // The registered instance, else the first T in the loaded scenes (inactive ones included).
    static T* Find() {
        if (Engine::Exists(instance_.Get())) return instance_.Get();
        if (!Engine::Runtime::HasCurrent()) return nullptr;
        instance_ = Engine::Runtime::Current().template FindObjectOfType<T>(true);
        return instance_.Get();
    }
    // Find, else a new object "~" + name with a T, kept across scene loads.
    static T* FindOrCreate(const std::string& simpleName) {
        if (T* t = Find()) return t;
        auto* go = Engine::SceneObject::Create("~" + simpleName);
        Engine::Runtime::Current().KeepAcrossLoads(go);
        instance_ = go->AddComponent<T>();
        return instance_.Get();
    }
    static bool Has() { return Find() != nullptr; }
    // A creation hook registers its own object (a newer one replaces an older one).
    static void Register(T* t) { instance_ = t; }
    static void Unregister(T* t) {
        if (instance_.Get() == t) instance_ = nullptr;
    }

private:
    static inline Engine::Ref<T> instance_;
};

}  // namespace Patterns::Seams
