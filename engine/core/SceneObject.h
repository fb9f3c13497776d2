#pragma once
// An object in a scene: a name, an active flag, a layer and tag, a transform and an ordered list of
// components. Scene objects are owned by the runtime; game code holds Ref<SceneObject>.
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;
class Runtime;

class SceneObject : public Object {
public:
    // Creates an active, empty object (with its transform) in the active scene.
    static SceneObject* Create(const std::string& name = "New Object");
    static SceneObject* Create(const std::string& name, Scene* scene);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    // From the component arena, as the components are (ComponentArena.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    Transform& GetTransform() const { return *transform_; }
    Scene* GetScene() const { return scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    int Layer() const { return layer_; }
    void SetLayer(int layer);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    bool KeepAcrossLoads() const { return keepAcrossLoads_; }
    bool DestroyPending() const { return destroyPending_; }

    // Adding runs the creation hook inside the call, then the enable hook when the object is active.
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(ComponentType<T>()));
    }
    Component* AddComponent(const ComponentTypeInfo& type);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Lookups. Components pending destruction still count until the end of the frame.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_ && IsA<T>(*c)) return dynamic_cast<T*>(c.get());
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_ && IsA<T>(*c)) out.push_back(dynamic_cast<T*>(c.get()));
        return out;
    }
    // The object itself, then its descendants depth-first, in component order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->Children()) {
            if (auto* t = child->Owner()->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // The object itself, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->transform_->Parent() ? o->transform_->Parent()->Owner() : nullptr) {
            if (!includeInactive && !o->activeInHierarchy_) continue;
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const SceneObject* o = this; o; o = o->transform_->Parent() ? o->transform_->Parent()->Owner() : nullptr) {
            if (!includeInactive && !o->activeInHierarchy_) continue;
            for (auto* t : o->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }
    // Exact-type lookup (no subclasses).
    Component* GetComponentExact(std::type_index type) const;
    Component* GetComponent(std::type_index type) const { return GetComponentExact(type); }

    std::string ToString() const override;

    // Whether a component is a T, asked of dynamic_cast once per exact type of component (a miss walks
    // the class tree and compares names across the shared libraries). Main thread only, as scene
    // objects are.
    template <class T>
    static bool IsA(const Component& c) {
        // Every component is a Component (and its bases): no cast needed, and none whose null check the compiler
        // would flag as always false.
        if constexpr (std::is_base_of_v<T, Component>) {
            return true;
        } else {
            if (!c.type_) return dynamic_cast<const T*>(&c) != nullptr;
            static std::unordered_map<const ComponentTypeInfo*, bool> kinds;
            auto [kind, added] = kinds.try_emplace(c.type_, false);
            if (added) kind->second = dynamic_cast<const T*>(&c) != nullptr;
            return kind->second;
        }
    }

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;
    SceneObject(const std::string& name, Scene* scene);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_->Children()) child->Owner()->CollectInChildren<T>(out, includeInactive);
    }
    // Recomputes active-in-hierarchy for this subtree and collects components whose state changes.
    void RefreshActive(bool parentActive, std::vector<Component*>& activated, std::vector<Component*>& deactivated);

    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::size_t slot_ = 0;  // in the runtime's object list
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keepAcrossLoads_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace Engine
