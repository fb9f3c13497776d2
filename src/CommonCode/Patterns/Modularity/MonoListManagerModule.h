#pragma once
// A module list with typed look-up and creation (the contract `IManagableList`).
//
// - `Get<M>()`: the first listed module that is an M (M or derived), else none.
// - `FirstOrCreate<M>()`: `Get<M>()`, else `Create<M>()` and then the virtual `AddModule` with it.
// - `Create<M>()`, `Find<M>()`, `Destroy<M>()`: the host's virtual steps (ModuleLookups.h), which the
//   hosts below define (abstract here).
//
// `Get<M>()` remembers its answer per M until the list changes, so repeated look-ups on a settled
// list cost a few comparisons. A remembered module that was destroyed since is looked up afresh.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "CommonCode/Patterns/Modularity/IManagableList.h"
#include "CommonCode/Patterns/Modularity/ModuleLookups.h"
#include "CommonCode/Patterns/Modularity/MonoListModule.h"

namespace Patterns::Modularity {

template <class T>
class MonoListManagerModule : public MonoListModule<T>, public IManagableList<T>, public ModuleLookups<T> {
public:
    template <class M>
    M* Get() {
        return CastTo<M>(FirstOf(ModuleTypeOf<M>()));
    }
    template <class M>
    M* FirstOrCreate() {
        static_assert(std::is_base_of_v<T, M>, "a host creates modules of its module type");
        if (M* m = Get<M>()) return m;
        M* created = this->template Create<M>();
        if (created) this->AddModule(created);
        return created;
    }

protected:
    // The first listed module that is of `type`, else none.
    T* FirstOf(const ModuleType& type) {
        const auto& list = this->_modules;
        if (cacheVersion_ != list.Version()) {
            cache_.clear();
            cacheVersion_ = list.Version();
        }
        for (auto& [key, index] : cache_) {
            if (key != &type) continue;
            if (index == RefList<T>::npos) return nullptr;
            if (T* m = list.At(index)) return m;
            index = Walk(type);  // the remembered one was destroyed: later entries may answer
            return index == RefList<T>::npos ? nullptr : list.At(index);
        }
        std::size_t index = Walk(type);
        cache_.emplace_back(&type, index);
        return index == RefList<T>::npos ? nullptr : list.At(index);
    }

private:
    template <class M>
    static M* CastTo(T* module) {
        if constexpr (std::is_base_of_v<T, M>) {
            return static_cast<M*>(module);
        } else {
            return dynamic_cast<M*>(module);
        }
    }
    std::size_t Walk(const ModuleType& type) const {
        return this->_modules.IndexWhere([&type](T* m) { return type.isA(m); });
    }

    std::vector<std::pair<const ModuleType*, std::size_t>> cache_;
    std::uint64_t cacheVersion_ = static_cast<std::uint64_t>(-1);
};

}  // namespace Patterns::Modularity
