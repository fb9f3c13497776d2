/*
 * Links nested clone scopes into a per-thread stack, so they must close in the reverse order of
 * opening.
 */
#include "engine/core/CloneScope.h"

namespace Engine {

namespace {
thread_local CloneScope* t_current = nullptr;
}

CloneScope::CloneScope() : previous_(t_current) { t_current = this; }
CloneScope::~CloneScope() { t_current = previous_; }
CloneScope* CloneScope::Current() { return t_current; }

void CloneScope::Repoint() {
    for (auto* slot : slots_) {
        if (!*slot) continue;
        auto it = map_.find(slot->get());
        // A target without an entry lies outside the copied tree, and its slot keeps pointing
        // there.
        if (it != map_.end()) *slot = it->second;
    }
    slots_.clear();
}

}  // namespace Engine
