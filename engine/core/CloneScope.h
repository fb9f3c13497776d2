#pragma once
// While a clone scope is open (during Instantiate), every Ref copied registers its slot, so that
// references pointing into the copied tree can be re-pointed at the copy once the tree is complete.
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Object.h"

namespace Engine {

class CloneScope {
public:
    CloneScope();
    ~CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;

    static CloneScope* Current();

    void Track(std::shared_ptr<detail::Anchor>* slot) { slots_.insert(slot); }
    void Untrack(std::shared_ptr<detail::Anchor>* slot) { slots_.erase(slot); }
    // Records that `copy` is the clone of `source`.
    void Map(const Object* source, const Object* copy) { map_[source->AnchorPtr().get()] = copy->AnchorPtr(); }
    // Re-points every tracked slot whose target lies in the source tree.
    void Repoint();

private:
    CloneScope* previous_;
    std::unordered_set<std::shared_ptr<detail::Anchor>*> slots_;
    std::unordered_map<const detail::Anchor*, std::shared_ptr<detail::Anchor>> map_;
};

}  // namespace Engine
