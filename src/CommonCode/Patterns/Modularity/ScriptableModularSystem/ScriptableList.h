#pragma once
// A settings asset holding an ordered list, shared between the scene objects and the code that fill it
// and read it: the asset outlives them, so its entries stay until their owners remove themselves.
// Items are handles: `Engine::Ref` (scene objects and components), `std::shared_ptr` (plain objects
// the list owns) or plain pointers.
//
// `Get<M>` answers the item as an M handle: `std::shared_ptr<M>` for shared items, else `M*`.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/SettingsAsset.h"

namespace Patterns::Modularity::ScriptableModularSystem {

namespace detail {
// Item handle kinds: how to read one raw, and what an M taken from it is.
template <class T>
struct ListItem;
template <class X>
struct ListItem<Engine::Ref<X>> {
    template <class M>
    using Handle = M*;
    static X* Raw(const Engine::Ref<X>& item) { return item.Get(); }
    template <class M>
    static Handle<M> As(const Engine::Ref<X>& item) {
        return dynamic_cast<M*>(item.Get());
    }
};
template <class X>
struct ListItem<std::shared_ptr<X>> {
    template <class M>
    using Handle = std::shared_ptr<M>;
    static X* Raw(const std::shared_ptr<X>& item) { return item.get(); }
    template <class M>
    static Handle<M> As(const std::shared_ptr<X>& item) {
        return std::dynamic_pointer_cast<M>(item);
    }
};
template <class X>
struct ListItem<X*> {
    template <class M>
    using Handle = M*;
    static X* Raw(X* item) { return item; }
    template <class M>
    static Handle<M> As(X* item) {
        return dynamic_cast<M*>(item);
    }
};
}  // namespace detail

template <class T>
class ScriptableList : public Engine::SettingsAsset {
public:
    ENGINE_SETTINGS_ASSET(ScriptableList)

    using Item = detail::ListItem<T>;
    template <class M>
    using Handle = typename Item::template Handle<M>;
    template <class M>
    using Predicate = std::function<bool(M*)>;

    ScriptableList() = default;
    explicit ScriptableList(std::string name) : Engine::SettingsAsset(std::move(name)) {}

    // Read-only, in stored order.
    virtual const std::vector<T>& Modules() const { return _modules; }
    // Replaces the list by the given items.
    virtual void InitializeModules(std::vector<T> items) { _modules = std::move(items); }
    // Appends; an item may be listed more than once.
    virtual void AddModule(T item) { _modules.push_back(std::move(item)); }
    // Removes the first occurrence.
    virtual void RemoveModule(const T& item) {
        auto it = std::find(_modules.begin(), _modules.end(), item);
        if (it != _modules.end()) _modules.erase(it);
    }
    // The first item that is an M (M or derived) and passes the predicate when one is given; else none.
    template <class M>
    Handle<M> Get(Predicate<M> predicate = nullptr) const {
        for (const T& item : _modules) {
            M* m = dynamic_cast<M*>(Item::Raw(item));
            if (m && (!predicate || predicate(m))) return Item::template As<M>(item);
        }
        return Handle<M>{};
    }

protected:
    std::vector<T> _modules;
};

}  // namespace Patterns::Modularity::ScriptableModularSystem
