#pragma once
// The ordered module list of the module hosts and mono lists: handles to scene components, so a
// destroyed module reads as none in place instead of dangling. Entries keep their position when their
// module is destroyed; only the list operations move them.
//
// `Version()` moves on with every change of the entries (an add that finds the module listed changes
// nothing). Walkers that call out while walking compare it to notice a list changed under them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Patterns::Modularity {

template <class T>
class RefList {
public:
    std::size_t Size() const { return refs_.size(); }
    bool Empty() const { return refs_.empty(); }
    // The module at `index`; none when it was destroyed.
    T* At(std::size_t index) const { return refs_[index].Get(); }
    const std::vector<Engine::Ref<T>>& Refs() const { return refs_; }
    std::uint64_t Version() const { return version_; }

    bool Contains(const T* module) const { return module && IndexOf(module) != npos; }
    // Appends the module unless it is none or already listed; true when appended.
    bool Add(T* module) {
        if (!module || Contains(module)) return false;
        refs_.emplace_back(module);
        ++version_;
        return true;
    }
    // Removes the first entry of the module; true when it was listed.
    bool Remove(const T* module) {
        std::size_t i = module ? IndexOf(module) : npos;
        if (i == npos) return false;
        refs_.erase(refs_.begin() + static_cast<std::ptrdiff_t>(i));
        ++version_;
        return true;
    }
    // A new list holding the given modules in order (none entries kept as empty ones).
    void Assign(const std::vector<T*>& modules) {
        refs_.assign(modules.begin(), modules.end());
        ++version_;
    }
    void Clear() {
        refs_.clear();
        ++version_;
    }
    // The modules that still exist, in list order.
    std::vector<T*> Live() const {
        std::vector<T*> out;
        out.reserve(refs_.size());
        for (auto& r : refs_)
            if (T* m = r.Get()) out.push_back(m);
        return out;
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t IndexOf(const T* module) const {
        for (std::size_t i = 0; i < refs_.size(); ++i)
            if (refs_[i].Get() == module) return i;
        return npos;
    }
    // The position of the first existing module that passes the test, else npos.
    template <class F>
    std::size_t IndexWhere(F&& test) const {
        for (std::size_t i = 0; i < refs_.size(); ++i)
            if (T* m = refs_[i].Get(); m && test(m)) return i;
        return npos;
    }
    // The first existing module that passes the test, else none.
    template <class F>
    T* FirstWhere(F&& test) const {
        std::size_t i = IndexWhere(std::forward<F>(test));
        return i == npos ? nullptr : refs_[i].Get();
    }

private:
    std::vector<Engine::Ref<T>> refs_;
    std::uint64_t version_ = 0;
};

}  // namespace Patterns::Modularity
