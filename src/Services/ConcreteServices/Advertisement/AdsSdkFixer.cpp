/*
 * A program-load hook runs Install, which checks at once and subscribes the same check to scene
 * loads. Check resolves the host class by name, scans the runtime's objects for it and stores the
 * hit in one function-local reference, which Host reads back. When that reference becomes empty,
 * the next check searches again.
 */
#include "Services/ConcreteServices/Advertisement/AdsSdkFixer.h"

#include <exception>
#include <typeindex>

#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Advertisement {

namespace {
Engine::Ref<Engine::SceneObject>& Remembered() {
    static Engine::Ref<Engine::SceneObject> host;
    return host;
}

// The value itself is unused; initializing it registers the hook during static initialization.
[[maybe_unused]] const bool g_programLoadHook = [] {
    Engine::Runtime::AddProgramLoadHook([] { AdsSdkFixer::Install(); });
    return true;
}();

// The first match wins. IsA also accepts classes derived from hostClass, while a component whose
// type is not registered can't match.
Engine::SceneObject* FindHost(const Engine::TypeInfo& hostClass) {
    for (const auto& owned : Engine::Runtime::Current().Objects()) {
        Engine::SceneObject* object = owned.get();
        if (!object || !object->GetScene() || !object->ActiveInHierarchy()) continue;
        for (const auto& component : object->Components()) {
            const Engine::TypeInfo* type = Engine::TypeRegistry::Find(std::type_index(typeid(*component)));
            if (type && type->IsA(hostClass)) return object;
        }
    }
    return nullptr;
}
}  // namespace

void AdsSdkFixer::Install() {
    if (Engine::SceneManager::HasCurrent())
        Engine::SceneManager::Current().SceneLoaded.Add([](Engine::Scene&, Engine::LoadSceneMode) { Check(); });
    Check();
}

void AdsSdkFixer::Check() {
    try {
        if (Remembered()) return;
        const Engine::TypeInfo* hostClass = Engine::TypeRegistry::FindByFullName(HostClassName);
        if (!hostClass || !Engine::Runtime::HasCurrent()) return;
        Engine::SceneObject* host = FindHost(*hostClass);
        if (!host) return;
        Engine::Runtime::Current().KeepAcrossLoads(host);
        // Remembered only after KeepAcrossLoads returns, so if that throws, the next scene load
        // tries again.
        Remembered() = host;
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

Engine::SceneObject* AdsSdkFixer::Host() { return Remembered().Get(); }

}  // namespace Services::ConcreteServices::Advertisement
