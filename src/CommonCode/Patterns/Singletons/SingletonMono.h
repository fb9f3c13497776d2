#pragma once
// A scene singleton: placed in a scene and found, never created.
//
// Creation hook: a live instance that is another object logs "[T] Multiple Singletons!"; then a copy
// whose `Singleton` flag is clear destroys itself ("Singleton: Copy Die !"), otherwise the old
// instance's component is destroyed and this one registers ("Singleton: Set New!"). Without a rival,
// the object registers when `Singleton` is set and is kept across loads when `DontDestroy` is set.
// Any destruction of an object of the class clears the reference; the next Instance() searches again.
#include <string>

#include "Architecture/Common/TypeNames.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"

namespace Patterns::Portable::Singletons {

template <class T>
class SingletonMono : public Engine::Component {
public:
    // Set by the scene builder before the creation hook runs.
    bool DontDestroy = false;
    bool Singleton = true;

    // The registered instance, or the first active object of class T in the loaded scenes.
    static T* Instance() {
        if (!_instance && Engine::Runtime::HasCurrent()) _instance = Engine::Runtime::Current().FindObjectOfType<T>();
        return _instance.Get();
    }
    static void SetInstance(T* instance) { _instance = instance; }
    static bool HasInstance() { return static_cast<bool>(_instance); }

    void OnCreate() override {
        T* self = static_cast<T*>(this);
        const std::string name = Architecture::SimpleTypeName(typeid(T));
        if (_instance && _instance.Get() != self) {
            Engine::Debug::LogWarning("[" + name + "] Multiple Singletons!", this);
            if (!Singleton) {
                Engine::Debug::LogWarning("[" + name + "] Singleton: Copy Die !", this);
                Engine::Runtime::Current().Destroy(this);
                return;
            }
            Engine::Debug::LogWarning("[" + name + "] Singleton: Set New!", this);
            Engine::Runtime::Current().Destroy(_instance.Get());
            _instance = self;
            return;
        }
        if (Singleton) _instance = self;
        if (DontDestroy) Engine::Runtime::Current().KeepAcrossLoads(Owner());
    }
    void OnDestroyed() override { _instance = nullptr; }

private:
    static inline Engine::Ref<T> _instance;
};

}  // namespace Patterns::Portable::Singletons
