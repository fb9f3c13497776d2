/*
 * Keeps one hook's components in execution order while others join and leave. Each component
 * carries its index for this list in hookSlots_[id_], so code that moves an entry must write the
 * new index back. Stage parks newcomers, Commit puts them in place, and Remove leaves a null that
 * Commit or Sweep closes.
 */
#include "engine/core/HookList.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Component.h"

namespace Engine {

namespace {
// Top bit of a slot index: when set, the rest indexes staged_; when clear, it indexes slots_.
constexpr std::uint32_t kStaged = 0x80000000u;
}  // namespace

void HookList::Stage(Component* c) {
    c->hookSlots_[id_] = kStaged | static_cast<std::uint32_t>(staged_.size());
    staged_.push_back(c);
}

void HookList::Remove(Component* c) {
    const std::uint32_t slot = c->hookSlots_[id_];
    if (slot == Component::kNoSlot) return;
    c->hookSlots_[id_] = Component::kNoSlot;
    if (slot & kStaged) {
        staged_[slot & ~kStaged] = nullptr;
        return;
    }
    slots_[slot] = nullptr;
    ++holes_;
}

void HookList::Commit() {
    std::erase(staged_, nullptr);  // staged, then removed again
    if (staged_.empty()) return;
    SortByExecutionOrder(staged_);
    // Trailing holes go first, since the comparison below needs a real last component.
    while (!slots_.empty() && !slots_.back()) {
        slots_.pop_back();
        --holes_;
    }
    if (slots_.empty() || ExecutesBefore(slots_.back(), staged_.front())) {
        for (Component* c : staged_) {
            c->hookSlots_[id_] = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back(c);
        }
    } else {
        std::vector<Component*> next;
        next.reserve(slots_.size() - holes_ + staged_.size());
        std::erase(slots_, nullptr);
        std::merge(slots_.begin(), slots_.end(), staged_.begin(), staged_.end(), std::back_inserter(next),
                   [](const Component* a, const Component* b) { return ExecutesBefore(a, b); });
        Rebuild(std::move(next));
    }
    staged_.clear();
}

void HookList::Sweep() {
    // With 40 slots, 19 holes are left alone and 20 are swept.
    if (holes_ < 16 || 2 * holes_ < slots_.size()) return;
    std::erase(slots_, nullptr);
    Rebuild(std::move(slots_));
}

void HookList::Rebuild(std::vector<Component*> next) {
    slots_ = std::move(next);
    holes_ = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i]->hookSlots_[id_] = static_cast<std::uint32_t>(i);
}

}  // namespace Engine
