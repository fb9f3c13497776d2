#pragma once
// A settings-asset singleton loaded from the built-in resources: first under the simple class name,
// then under the class's AssetPathAttribute path (a class without the attribute gets no second load).
// The reference is weak: once the resources registry no longer holds the asset, the next read loads
// again.
#include <memory>
#include <string>

#include "Architecture/Common/TypeNames.h"
#include "CommonCode/Patterns/AssetPathAttribute.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"

namespace Patterns::Portable::Singletons {

template <class T>
class ScriptableSingleton : public Engine::Object {
public:
    explicit ScriptableSingleton(std::string name = {}) : Engine::Object(std::move(name)) {}

    static T* Instance() {
        std::shared_ptr<T> current = _instance.lock();
        if (!current || !current->Alive()) {
            current = Engine::Resources::Current().template Load<T>(Name());
            if (!current) {
                std::string path = GetAssetPath();
                if (!path.empty()) current = Engine::Resources::Current().template Load<T>(path);
            }
            _instance = current;
        }
        return current.get();
    }
    static bool HasInstance() {
        auto p = _instance.lock();
        return p && p->Alive();
    }
    static std::string Name() { return Architecture::SimpleTypeName(typeid(T)); }
    // The resources path of T's AssetPathAttribute; empty when T has none.
    static std::string GetAssetPath() {
        const auto* a = SciptableObjects::ScriptableObjectExtension::GetAssetPathAttribute(typeid(T));
        return a ? a->ResourcesPath() : std::string();
    }
    static std::shared_ptr<T> CreateInstanceInternal() { return std::make_shared<T>(); }

private:
    static inline std::weak_ptr<T> _instance;
};

}  // namespace Patterns::Portable::Singletons
