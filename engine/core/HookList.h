#pragma once
// The components of one per-frame hook (per frame, after frame or physics step) in execution order:
// lower order first, ties by creation order. Emptied slots read as null.
//
// Costs: removing is constant time (the component keeps its slot index; the slot is emptied and
// swept once emptied slots are half the list, never while the list is walked). Components join in
// two steps: Stage while the first-frame pass runs, Commit at its end, which appends them when they
// sort after every component already there (the usual case) and otherwise merges in one linear pass.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

class HookList {
public:
    // `id` picks which of the component's slot indices this list keeps (0, 1 or 2).
    explicit HookList(int id) : id_(id) {}
    HookList(const HookList&) = delete;
    HookList& operator=(const HookList&) = delete;

    std::size_t Size() const { return slots_.size(); }
    Component* At(std::size_t i) const { return slots_[i]; }
    // Starts loading the component of slot i, so that walking the list does not wait on each one:
    // its first line (the vtable pointer) and the next (the lifecycle flags).
    void Prefetch(std::size_t i) const {
        if (i >= slots_.size() || !slots_[i]) return;
        __builtin_prefetch(slots_[i]);
        __builtin_prefetch(reinterpret_cast<const char*>(slots_[i]) + 64);
    }

    void Stage(Component* c);
    void Remove(Component* c);
    void Commit();
    // Drops the emptied slots once they are many; only while nothing walks the list.
    void Sweep();

private:
    void Rebuild(std::vector<Component*> next);

    int id_;
    std::vector<Component*> slots_;
    std::vector<Component*> staged_;
    std::size_t holes_ = 0;
};

}  // namespace Engine
