#pragma once
// The injection container: bindings of one context, resolved by type, and injection through a
// class's `Construct(...)` method, whose parameters are resolved by their types:
//   std::shared_ptr<T>      a plain object bound as one instance (or to an interface T)
//   Ref<T>                  a component bound as one instance
//   std::vector<T>          every instance value of type T, in binding order
//   std::shared_ptr<Container>  the container itself
// A class has at most one `Construct` (it is found by name, so it must not be overloaded).
//
// One-instance bindings are made eagerly by Build(), in binding order; a binding another one needs
// is made first, on demand, so every instance is made after what its `Construct` asks for. An
// instance is stored before its own injection: an object its Construct makes may ask for it (and
// gets it before its Construct has returned). A type
// this context does not bind is asked of the parent context (an enclosing or already loaded one).
// A binding that cannot be resolved is a logged error naming the type and the context; the
// parameter then stays empty.
//
// Instances registered for disposal are disposed, in registration order, when the context ends
// (Dispose). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/inject/IDisposable.h"

namespace Engine::Inject {

class Container;

// A component that the context injects when it finds it in its scene at build time.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectFrom(Container& container) = 0;
};

namespace detail {
template <class T, class = void>
struct HasConstruct : std::false_type {};
template <class T>
struct HasConstruct<T, std::void_t<decltype(&T::Construct)>> : std::true_type {};

template <class M>
struct MethodArgs;
template <class C, class R, class... A>
struct MethodArgs<R (C::*)(A...)> {
    using Tuple = std::tuple<std::remove_cv_t<std::remove_reference_t<A>>...>;
};

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsRefArg : std::false_type {};
template <class T>
struct IsRefArg<Ref<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {
    using Element = T;
};
}  // namespace detail

class Container : public std::enable_shared_from_this<Container> {
public:
    explicit Container(std::string name, std::weak_ptr<Container> parent = {});
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::string& Name() const { return name_; }
    std::shared_ptr<Container> Parent() const { return parent_.lock(); }

    // ---- bindings
    // One plain instance of T, made with its default constructor and then injected.
    template <class T>
    void BindSingle(bool eager = true) {
        BindSingleAs<T, T>(eager);
    }
    // The interface I answered by one instance of Impl.
    template <class I, class Impl>
    void BindSingleAs(bool eager = true) {
        static_assert(std::is_base_of_v<I, Impl>);
        AddBinding(typeid(I), TypeName<I>(), eager, [this]() -> Made {
            auto made = std::make_shared<Impl>();
            Made m;
            m.instance = std::static_pointer_cast<void>(std::shared_ptr<I>(made));
            m.disposable = DisposableOf(made);
            m.inject = [this, made] { Inject(*made); };
            return m;
        });
    }
    // An instance made elsewhere; it is not injected.
    template <class T>
    void BindInstance(std::shared_ptr<T> instance) {
        AddBinding(typeid(T), TypeName<T>(), true, [instance]() -> Made {
            Made m;
            m.instance = std::static_pointer_cast<void>(instance);
            m.disposable = DisposableOf(instance);
            return m;
        });
    }
    // One component T on a new scene object named after its class, made a child of `under` when
    // given; injected after it is added.
    template <class T>
    void BindComponent(SceneObject* under = nullptr, bool eager = true) {
        static_assert(std::is_base_of_v<Component, T>);
        Ref<SceneObject> parent(under);
        AddBinding(typeid(T), TypeName<T>(), eager, [this, parent]() -> Made {
            T* made = NewObject(TypeName<T>(), parent.Get())->template AddComponent<T>();
            injected_.push_back(made);
            Made m;
            m.component = made;
            if constexpr (std::is_base_of_v<IDisposable, T>) m.disposeComponent = true;
            Ref<T> keep(made);
            m.inject = [this, keep] {
                if (T* c = keep.Get()) Inject(*c);
            };
            return m;
        });
    }
    // An instance value; values of one type are handed as one list, first bound first.
    template <class T>
    void BindValue(T value) {
        values_[typeid(T)].push_back(std::make_shared<T>(std::move(value)));
    }
    // A signal type, one instance per context.
    template <class S>
    void DeclareSignal() {
        BindSingle<S>(true);
    }
    // The instance of T's binding is disposed when the context ends (when what it made is an IDisposable).
    template <class T>
    void DisposeWithContext() {
        MarkDisposable(typeid(T), TypeName<T>());
    }

    // Makes the eager bindings that are not made yet, in binding order.
    void Build();
    // Disposes the registered instances in registration order, then lets go of every instance.
    void Dispose();

    // ---- resolution
    template <class T>
    bool HasBinding() const {
        return FindBinding(typeid(T)) != nullptr;
    }
    // The plain instance bound to T (here or in a parent), made when it is not yet; none with an error.
    template <class T>
    std::shared_ptr<T> Resolve() {
        if constexpr (std::is_same_v<T, Container>) return shared_from_this();
        if (auto p = ResolveRaw(typeid(T), TypeName<T>())) return std::static_pointer_cast<T>(p);
        return nullptr;
    }
    template <class T>
    Ref<T> ResolveComponent() {
        Component* c = ResolveComponentRaw(typeid(T), TypeName<T>());
        return Ref<T>(dynamic_cast<T*>(c));
    }
    // Every instance value of T: the parent's first, then this context's.
    template <class T>
    std::vector<T> ResolveValues() const {
        std::vector<T> out;
        if (auto p = Parent()) out = p->ResolveValues<T>();
        auto it = values_.find(typeid(T));
        if (it != values_.end())
            for (auto& v : it->second) out.push_back(*std::static_pointer_cast<T>(v));
        return out;
    }

    // ---- injection and factories
    // Calls target.Construct(...) with its parameters resolved; nothing when T has no Construct.
    template <class T>
    void Inject(T& target) {
        if constexpr (detail::HasConstruct<T>::value) {
            using Args = typename detail::MethodArgs<decltype(&T::Construct)>::Tuple;
            CallConstruct(target, static_cast<Args*>(nullptr), std::make_index_sequence<std::tuple_size_v<Args>>());
        }
    }
    // A plain T made with the extra creation arguments, then injected.
    template <class T, class... A>
    std::shared_ptr<T> Instantiate(A&&... extra) {
        auto made = std::make_shared<T>(std::forward<A>(extra)...);
        Inject(*made);
        return made;
    }
    // Adds a T to the object and injects it (its Construct runs after its creation hook).
    template <class T>
    T* InstantiateComponent(SceneObject* object) {
        if (!object) return nullptr;
        T* made = object->AddComponent<T>();
        Inject(*made);
        injected_.push_back(made);
        return made;
    }
    // Whether the container injected this component already (scene injection skips it).
    bool Injected(const Component* component) const;
    // Injects the IInjectable components of the scene objects that it did not inject yet.
    void InjectObjects(const std::vector<SceneObject*>& roots);

private:
    struct Made {
        std::shared_ptr<void> instance;
        std::shared_ptr<IDisposable> disposable;
        Component* component = nullptr;
        bool disposeComponent = false;
        // Runs once the instance is stored, so what its Construct asks for may ask for it in turn.
        std::function<void()> inject;
    };
    struct Binding {
        std::string typeName;
        bool eager = true;
        bool dispose = false;
        bool made = false;
        bool making = false;
        std::function<Made()> make;
        std::shared_ptr<void> instance;
        std::shared_ptr<IDisposable> disposable;
        Ref<Component> component;
    };

    template <class T>
    static std::string TypeName() {
        return Engine::detail::TypeDisplayName(typeid(T));
    }
    template <class T>
    static std::shared_ptr<IDisposable> DisposableOf(const std::shared_ptr<T>& p) {
        if constexpr (std::is_base_of_v<IDisposable, T>)
            return std::static_pointer_cast<IDisposable>(p);
        else
            return nullptr;
    }

    template <class T, class Tuple, std::size_t... I>
    void CallConstruct(T& target, Tuple*, std::index_sequence<I...>) {
        // resolved left to right, each before the call
        Tuple args{ResolveArg<std::tuple_element_t<I, Tuple>>()...};
        std::apply([&](auto&... a) { target.Construct(a...); }, args);
    }
    template <class A>
    A ResolveArg() {
        if constexpr (detail::IsShared<A>::value)
            return Resolve<typename detail::IsShared<A>::Element>();
        else if constexpr (detail::IsRefArg<A>::value)
            return ResolveComponent<typename detail::IsRefArg<A>::Element>();
        else if constexpr (detail::IsList<A>::value)
            return ResolveValues<typename detail::IsList<A>::Element>();
        else
            static_assert(detail::IsShared<A>::value, "Construct takes shared_ptr, Ref or vector parameters");
    }

    void AddBinding(std::type_index type, std::string typeName, bool eager, std::function<Made()> make);
    void MarkDisposable(std::type_index type, const std::string& typeName);
    Binding* FindBinding(std::type_index type) const;
    // Makes the binding when it is not made yet; false (logged) for a cycle.
    bool Make(Binding& b);
    std::shared_ptr<void> ResolveRaw(std::type_index type, const std::string& typeName);
    Component* ResolveComponentRaw(std::type_index type, const std::string& typeName);
    void LogMissing(const std::string& typeName) const;
    SceneObject* NewObject(const std::string& name, SceneObject* parent);

    std::string name_;
    std::weak_ptr<Container> parent_;
    std::vector<std::type_index> order_;
    std::unordered_map<std::type_index, std::unique_ptr<Binding>> bindings_;
    std::unordered_map<std::type_index, std::vector<std::shared_ptr<void>>> values_;
    std::vector<std::shared_ptr<IDisposable>> disposables_;
    std::vector<Ref<Component>> disposableComponents_;
    std::vector<Ref<Component>> injected_;
    bool disposed_ = false;
};

}  // namespace Engine::Inject
