#pragma once
// Handlers called in the order added, each with a token that removes it (phase handlers, host-stopped
// listeners). Walking the list copies nothing, so a steady frame allocates nothing:
// - a handler added while the list is walked is first called by the next walk;
// - a handler removed while the list is walked is not called from then on; its slot (and what the
//   handler holds) goes once no walk is running, since it may be the one running.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

template <class... Args>
class HandlerList {
public:
    using Fn = std::function<void(Args...)>;

    void Add(std::uint64_t token, Fn fn) { entries_.push_back(std::make_unique<Entry>(Entry{token, std::move(fn)})); }
    // Removes every handler of the token; false when there was none.
    bool Remove(std::uint64_t token) {
        bool found = false;
        for (auto& e : entries_)
            if (e->token == token && e->live) {
                e->live = false;
                found = dirty_ = true;
            }
        Sweep();
        return found;
    }
    bool Empty() const { return entries_.empty(); }

    // Calls call(fn) for each handler that was there when the walk began and is still there.
    template <class Call>
    void Walk(Call&& call) {
        const std::size_t n = entries_.size();
        if (n == 0) return;
        ++walks_;
        struct End {
            HandlerList& list;
            ~End() {
                --list.walks_;
                list.Sweep();
            }
        } end{*this};
        for (std::size_t i = 0; i < n; ++i) {
            Entry& e = *entries_[i];  // the entry stays where it is even when the list grows
            if (e.live) call(e.fn);
        }
    }

private:
    struct Entry {
        std::uint64_t token;
        Fn fn;
        bool live = true;
    };
    void Sweep() {
        if (walks_ > 0 || !dirty_) return;
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->live; });
        dirty_ = false;
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    int walks_ = 0;
    bool dirty_ = false;  // removed entries wait in entries_
};

}  // namespace Engine
