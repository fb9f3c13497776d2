#pragma once
// A settings asset holding an ordered list, shared between the scene objects that fill it and read
// it (the asset outlives them). Items are handles (Ref or shared_ptr) or plain pointers.
#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Patterns::Modularity::ScriptableModularSystem {

namespace detail {
template <class T>
auto* RawOf(const Engine::Ref<T>& r) {
    return r.Get();
}
template <class T>
auto* RawOf(const std::shared_ptr<T>& p) {
    return p.get();
}
template <class T>
T* RawOf(T* p) {
    return p;
}
}  // namespace detail

template <class T>
class ScriptableList : public Engine::Object {
public:
    ScriptableList() = default;
    explicit ScriptableList(std::string name) : Engine::Object(std::move(name)) {}

    // Read-only, in stored order.
    virtual const std::vector<T>& Modules() const { return _modules; }
    virtual void InitializeModules(std::vector<T> items) { _modules = std::move(items); }
    // An item may be listed more than once.
    virtual void AddModule(T item) { _modules.push_back(std::move(item)); }
    // Removes the first occurrence.
    virtual void RemoveModule(const T& item) {
        auto it = std::find(_modules.begin(), _modules.end(), item);
        if (it != _modules.end()) _modules.erase(it);
    }
    // The first item that is an M and passes the predicate (when given).
    template <class M>
    M* Get(std::function<bool(M*)> predicate = nullptr) const {
        for (const auto& item : _modules) {
            auto* m = dynamic_cast<M*>(detail::RawOf(item));
            if (m && (!predicate || predicate(m))) return m;
        }
        return nullptr;
    }

protected:
    std::vector<T> _modules;
};

}  // namespace Patterns::Modularity::ScriptableModularSystem
