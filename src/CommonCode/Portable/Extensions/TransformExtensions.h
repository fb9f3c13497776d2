#pragma once
// Component lookups in a hierarchy and layer setting. A missing root gives none.
#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Extensions {

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

class TransformExtensions {
public:
    // The direct children, in order (a fresh list on every call).
    static std::vector<Engine::Transform*> GetAllChildren(const Engine::Transform* transform);

    // `target` when its name contains `name`, else the first match depth-first among its children.
    static Engine::Transform* FindChildContainsName(Engine::Transform* target, const std::string& name,
                                                    StringComparison comparison = StringComparison::Ordinal);

    // The T on the root's object, else the first T among its active descendants.
    template <class T>
    static T* FindChildComponent(const Engine::Component* root) {
        if (!Engine::Exists(root)) return nullptr;
        if (auto* t = root->Owner()->GetComponent<T>()) return t;
        return root->Owner()->GetComponentInChildren<T>(false);
    }

    // The T components of the root's object, then of its hierarchy, each once, in first-seen order.
    template <class T>
    static std::vector<T*> FindChildComponents(const Engine::Component* root, bool inactive) {
        std::vector<T*> out;
        if (!Engine::Exists(root)) return out;
        auto add = [&out](T* t) {
            if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
        };
        for (T* t : root->Owner()->GetComponents<T>()) add(t);
        for (T* t : root->Owner()->GetComponentsInChildren<T>(inactive)) add(t);
        return out;
    }

    // The component of exactly `type` on the root, else among its active descendants, else a new one
    // added to the root. A missing root logs an error and gives none.
    static Engine::Component* FindChildOrCreateComponent(const Engine::Component* root,
                                                         const Engine::ComponentTypeInfo& type);
    template <class T>
    static T* FindChildOrCreateComponent(const Engine::Component* root) {
        if (!Engine::Exists(root)) {
            LogMissingRoot();
            return nullptr;
        }
        if (auto* t = FindChildComponent<T>(root)) return t;
        return root->Owner()->AddComponent<T>();
    }

    // The T on the root's object, else a new T added to it (descendants are not searched).
    template <class T>
    static T* FindOrCreateComponent(const Engine::Component* root) {
        if (!Engine::Exists(root)) return nullptr;
        if (auto* t = root->Owner()->GetComponent<T>()) return t;
        return root->Owner()->AddComponent<T>();
    }

    // The T on the root's object, else the first T among its ancestors.
    template <class T>
    static T* FindParentComponent(const Engine::Component* root) {
        if (!Engine::Exists(root)) return nullptr;
        return root->Owner()->GetComponentInParent<T>();
    }

    // The object and its direct children only.
    static void SetLayer(Engine::SceneObject* go, int layer);
    // The object and every descendant, inactive ones included.
    static void SetLayerRecursive(Engine::SceneObject* go, int layer);
    static void SetLayerRecursively(Engine::SceneObject* go, int layerNumber);

private:
    static void LogMissingRoot();
};

}  // namespace Extensions
