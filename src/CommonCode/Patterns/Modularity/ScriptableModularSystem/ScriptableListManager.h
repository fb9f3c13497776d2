#pragma once
// A list asset that makes missing entries: `FirstOrCreate<M>(predicate)` answers `Get<M>(predicate)`,
// else `Create<M>()` appended through the virtual `AddModule` (no duplicate test, no renaming).
//
// `Create<M>`, `Find<M>` and `Destroy<M>` are templates, which C++ cannot make virtual: they hand
// `ItemKind` (how to make a new M and how to tell an M) to the virtual steps `CreateItem`, `FindItem`
// and `DestroyItem` that a list kind defines.
#include <memory>
#include <type_traits>
#include <typeindex>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/ScriptableList.h"

namespace Patterns::Modularity::ScriptableModularSystem {

template <class T>
class ScriptableListManager : public ScriptableList<T> {
public:
    using ScriptableList<T>::ScriptableList;
    template <class M>
    using Handle = typename ScriptableList<T>::template Handle<M>;

    struct ItemKind {
        std::type_index type;
        // A new M made with its parameterless constructor, as an item; none when the item kind cannot
        // own a new object (handles to scene objects) or M has no such constructor.
        T (*make)();
    };
    template <class M>
    static const ItemKind& ItemKindOf() {
        static const ItemKind kind{typeid(M), []() -> T {
                                       if constexpr (std::is_constructible_v<T, std::shared_ptr<M>> &&
                                                     std::is_default_constructible_v<M> && !std::is_abstract_v<M>)
                                           return std::make_shared<M>();
                                       else
                                           return T{};
                                   }};
        return kind;
    }

    template <class M>
    Handle<M> FirstOrCreate(typename ScriptableList<T>::template Predicate<M> predicate = nullptr) {
        if (Handle<M> found = this->template Get<M>(predicate)) return found;
        Handle<M> created = Create<M>();
        if (created) this->AddModule(T(created));
        return created;
    }
    template <class M>
    Handle<M> Create() {
        return ScriptableList<T>::Item::template As<M>(CreateItem(ItemKindOf<M>()));
    }
    template <class M>
    Handle<M> Find() {
        return ScriptableList<T>::Item::template As<M>(FindItem(ItemKindOf<M>()));
    }
    template <class M>
    void Destroy() {
        DestroyItem(ItemKindOf<M>());
    }

protected:
    virtual T CreateItem(const ItemKind& kind) = 0;
    virtual T FindItem(const ItemKind& kind) = 0;
    virtual void DestroyItem(const ItemKind& kind) = 0;
};

}  // namespace Patterns::Modularity::ScriptableModularSystem
