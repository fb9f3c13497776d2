#pragma once
// A scene singleton created on first use: Instance() searches the loaded scenes and, when there is
// none, creates a scene object named "~" + the class name with a T on it. Once an object of the class
// was destroyed, Instance() creates nothing until a new object of the class registers.
//
// A later copy destroys itself ("Instance Destroy:  " + name) whatever its flag. A class keeps its
// object across scene loads by answering true from DontDestroy(). A new runtime is a new run: the
// class-wide state is reset when the runtime that held the instance is torn down.
#include <string>

#include "Architecture/Common/TypeNames.h"
#include "CommonCode/Patterns/Singletons/RunWatch.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Patterns::Portable::Singletons {

template <class T>
class AutoMonoSingleton : public Engine::Component {
public:
    bool Singleton = true;

    virtual bool DontDestroy() const { return dontDestroy_; }
    virtual void SetDontDestroy(bool value) { dontDestroy_ = value; }

    static T* Instance() {
        if (!Engine::Runtime::HasCurrent()) return nullptr;
        Engine::Runtime& rt = Engine::Runtime::Current();
        if (!_instance) _instance = rt.FindObjectOfType<T>();
        if (!_instance && !_isDestroyed) {
            Engine::SceneObject* obj = Engine::SceneObject::Create("~" + Architecture::SimpleTypeName(typeid(T)));
            T* created = obj->template AddComponent<T>();
            if (!_instance) _instance = created;
        }
        return _instance.Get();
    }
    static bool HasInstance() { return static_cast<bool>(_instance); }
    // Whether an object of the class was destroyed since the last registration.
    static bool IsDestroyed() { return _isDestroyed; }

    void OnCreate() override {
        T* self = static_cast<T*>(this);
        if (_instance && _instance.Get() != self) {
            Engine::Debug::LogWarning("Instance Destroy:  " + Architecture::SimpleTypeName(typeid(T)), this);
            Engine::Runtime::Current().Destroy(this);
            return;
        }
        if (Singleton) {
            _instance = self;
            WatchRuntime();
        }
        if (DontDestroy()) Engine::Runtime::Current().KeepAcrossLoads(Owner());
        _isDestroyed = false;
    }
    void OnDestroyed() override {
        _isDestroyed = true;
        OnReleaseResource();
    }
    virtual void OnReleaseResource() {}

private:
    static void WatchRuntime() {
        run_.Watch([] {
            _instance = nullptr;
            _isDestroyed = false;
        });
    }

    bool dontDestroy_ = false;
    static inline Engine::Ref<T> _instance;
    static inline bool _isDestroyed = false;
    static inline RunWatch run_;
};

}  // namespace Patterns::Portable::Singletons
