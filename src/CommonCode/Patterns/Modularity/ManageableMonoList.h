#pragma once
// A mono list with creation: `FirstOrCreate<M>(predicate)` answers `Get<M>()` (the predicate is not
// consulted), else `Create<M>()` added through the virtual `AddModule`. `Create<M>`, `Find<M>` and
// `Destroy<M>` are virtual steps (ModuleLookups.h), abstract here.
#include <type_traits>

#include "CommonCode/Patterns/Modularity/IManagableList.h"
#include "CommonCode/Patterns/Modularity/ModuleLookups.h"
#include "CommonCode/Patterns/Modularity/MonoList.h"

namespace Patterns::Modularity {

template <class T>
class ManageableMonoList : public MonoList<T>, public IManagableList<T>, public ModuleLookups<T> {
public:
    template <class M>
    M* FirstOrCreate(typename MonoList<T>::template Predicate<M> /*predicate*/ = nullptr) {
        static_assert(std::is_base_of_v<T, M>, "a list creates items of its item type");
        if (M* m = this->template Get<M>()) return m;
        M* created = this->template Create<M>();
        if (created) this->AddModule(created);
        return created;
    }
};

}  // namespace Patterns::Modularity
