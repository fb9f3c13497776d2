#pragma once
// A component lives on a scene object and receives the lifecycle hooks.
//
// Hooks a class overrides must be public (the engine detects the overrides at compile time).
// Execution order: a class sets `static constexpr int ExecutionOrder = N;`; a derived class that sets
// none takes its base's value (plain name lookup). Lower runs first, ties by creation order.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;
class Transform;
class Component;

// Bits for the hooks a class overrides; the runtime keeps per-hook lists of only those.
enum HookBits : std::uint32_t {
    kHookFirstFrame = 1u << 0,
    kHookFrame = 1u << 1,
    kHookAfterFrame = 1u << 2,
    kHookPhysicsStep = 1u << 3,
    kHookChildrenChanged = 1u << 4,
};

// What the engine knows of a component class: built once per class by ComponentType<T>().
struct ComponentTypeInfo {
    std::type_index type;
    std::string name;
    int order = 0;
    std::uint32_t hooks = 0;
    Component* (*create)() = nullptr;                 // null for abstract classes
    Component* (*clone)(const Component&) = nullptr;  // null for classes that cannot be copied
};

class Component : public Object {
public:
    static constexpr int ExecutionOrder = 0;
    // No slot in a hook list or the start queue.
    static constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

    Component() = default;
    Component(const Component& other);
    ~Component() override;

    // Components live in the component arena (ComponentArena.h): those made one after another lie
    // one after another, which the per-frame walk reads in order.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    // The global forms without a size: clang before 19 leaves sized deallocation off by default.
    static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept { ::operator delete(p, align); }
    static void* operator new(std::size_t, void* where) noexcept { return where; }

    SceneObject* Owner() const { return owner_; }
    Transform& GetTransform() const;
    const ComponentTypeInfo& Type() const { return *type_; }
    int Order() const { return type_->order; }
    std::int64_t CreationSeq() const { return seq_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Created, enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const { return live_; }
    bool Created() const { return created_; }
    bool Started() const { return started_; }
    bool DestroyPending() const { return destroyPending_; }

    std::string ToString() const override;

    // Component lookups on the owner (see SceneObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Hooks. Override what the class needs.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDisable() {}
    virtual void OnDestroyed() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // The set or order of the object's children changed since the last report: called at most once per
    // frame, after the deferred destroys, on active and enabled components (see Runtime.h).
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class Runtime;
    friend class HookList;
    SceneObject* owner_ = nullptr;
    const ComponentTypeInfo* type_ = nullptr;
    std::int64_t seq_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool enableHookRan_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    bool inStartQueue_ = false;
    // Where the runtime keeps the component: its slot in each per-frame hook list and in the start
    // queue, so that leaving them costs the same in any world.
    std::uint32_t hookSlots_[3] = {kNoSlot, kNoSlot, kNoSlot};
    std::uint32_t startSlot_ = kNoSlot;
};

// Execution order: lower order first, ties by creation order.
inline bool ExecutesBefore(const Component* a, const Component* b) {
    if (a->Order() != b->Order()) return a->Order() < b->Order();
    return a->CreationSeq() < b->CreationSeq();
}
// Puts distinct components into execution order; sorts on keys read once per component.
void SortByExecutionOrder(std::vector<Component*>& list);

namespace detail {
template <class T, class F>
constexpr bool Overrides(F) {
    return !std::is_same_v<F, void (Component::*)()>;
}
template <class T>
std::uint32_t HookMaskOf() {
    std::uint32_t m = 0;
    if (Overrides<T>(&T::OnStart)) m |= kHookFirstFrame;
    if (Overrides<T>(&T::OnFrame)) m |= kHookFrame;
    if (Overrides<T>(&T::OnAfterFrame)) m |= kHookAfterFrame;
    if (Overrides<T>(&T::OnPhysicsStep)) m |= kHookPhysicsStep;
    if (Overrides<T>(&T::OnChildrenChanged)) m |= kHookChildrenChanged;
    return m;
}
std::string TypeDisplayName(const std::type_info& t);
// A pool of the component arena for one class of `size` bytes with per-frame hooks, so that a hook
// list's components lie together (null when components come from the ordinary heap, or the class
// is too large for a pool).
void* ClassPool(std::size_t size);
void* AllocateInClassPool(void* pool);
void FreeClassBlock(void* p, std::size_t size) noexcept;
// Makes a T in its class's pool when it has per-frame hooks, else as `new T` does.
template <class T, class... A>
Component* MakeComponent(const A&... a) {
    static void* const pool =
        (HookMaskOf<T>() & (kHookFrame | kHookAfterFrame | kHookPhysicsStep)) && alignof(T) <= alignof(std::max_align_t)
            ? ClassPool(sizeof(T))
            : nullptr;
    if (!pool) return new T(a...);
    void* p = AllocateInClassPool(pool);
    try {
        return ::new (p) T(a...);
    } catch (...) {
        FreeClassBlock(p, sizeof(T));
        throw;
    }
}
}  // namespace detail

// The descriptor of component class T. Copying a component uses T's copy constructor.
template <class T>
const ComponentTypeInfo& ComponentType() {
    static_assert(std::is_base_of_v<Component, T>);
    static const ComponentTypeInfo info = [] {
        ComponentTypeInfo i{std::type_index(typeid(T)),
                            detail::TypeDisplayName(typeid(T)),
                            T::ExecutionOrder,
                            detail::HookMaskOf<T>(),
                            nullptr,
                            nullptr};
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            i.create = []() -> Component* { return detail::MakeComponent<T>(); };
        }
        if constexpr (!std::is_abstract_v<T> && std::is_copy_constructible_v<T>) {
            i.clone = [](const Component& c) -> Component* {
                return detail::MakeComponent<T>(static_cast<const T&>(c));
            };
        }
        return i;
    }();
    return info;
}

}  // namespace Engine
