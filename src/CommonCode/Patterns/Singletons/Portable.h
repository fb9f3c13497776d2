#pragma once
// A scene singleton that lives in a scene of its own: the first Instance() read loads the scene named
// Name() additively and answers nothing until that scene has loaded; from then on it answers the
// first active T found there.
//
// States: empty, loading (the scene was requested), present, and quitting (its object was destroyed
// or the application quit: from then on Instance() logs and gives nothing). A scene that cannot be
// requested (no scene manager, a name not in the build list) leaves the class empty, so a later read
// asks again. A new runtime is a new run: the class-wide state is reset when the runtime is torn down.
#include <string>

#include "Architecture/Common/TypeNames.h"
#include "CommonCode/Patterns/Singletons/RunWatch.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"

namespace Patterns::Portable::Singletons {

template <class T>
class Portable : public Engine::Component {
public:
    // The scene that holds the instance.
    static const std::string& Name() { return _name; }
    static void SetName(std::string name) { _name = std::move(name); }

    static T* Instance() {
        if (_applicationIsQuitting) {
            Engine::Debug::Log(Architecture::FullTypeName(typeid(T)) +
                               " [Singleton] is already destroyed. Please check HasInstance first before accessing "
                               "instance in destructor.");
            return nullptr;
        }
        if (!_instance && !_isLoading) RequestScene();
        return _instance.Get();
    }
    static bool HasInstance() { return static_cast<bool>(_instance); }
    static bool IsDestroyed() { return _applicationIsQuitting && !_instance; }

    void OnDestroyed() override { Quit(); }
    void OnApplicationQuit() override { Quit(); }

private:
    static void Quit() {
        _instance = nullptr;
        _applicationIsQuitting = true;
    }

    static void RequestScene() {
        if (!Engine::Runtime::HasCurrent() || !Engine::SceneManager::HasCurrent()) {
            Engine::Debug::LogError("[SceneLoader] No scene manager to load " + _name);
            return;
        }
        WatchRuntime();
        Engine::SceneManager& scenes = Engine::SceneManager::Current();
        _isLoading = true;
        _loaded = scenes.SceneLoaded.Add(&SceneLoaded);
        if (!scenes.LoadScene(_name, Engine::LoadSceneMode::Additive)) {  // the manager logs why
            scenes.SceneLoaded.Remove(_loaded);
            _isLoading = false;
            return;
        }
        Engine::Debug::LogWarning("[SceneLoader] Instance Loading Scene : " + _name);
    }

    static void SceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode) {
        if (scene.Name() != _name) return;
        Engine::SceneManager::Current().SceneLoaded.Remove(_loaded);
        _instance = Engine::Runtime::Current().FindObjectOfType<T>();
        Engine::Debug::LogWarning("[SceneLoader] Instance Loading Scene Finished!");
        _isLoading = false;
    }

    static void WatchRuntime() {
        run_.Watch([] {
            _instance = nullptr;
            _isLoading = false;
            _applicationIsQuitting = false;
            _loaded = {};
        });
    }

    static inline std::string _name;
    static inline bool _isLoading = false;
    static inline bool _applicationIsQuitting = false;
    static inline Engine::Ref<T> _instance;
    static inline Engine::EventToken _loaded;
    static inline RunWatch run_;
};

}  // namespace Patterns::Portable::Singletons
