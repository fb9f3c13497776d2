#pragma once
// The listeners of one action group of the game's input map: each recorded listener has its method
// for each action subscribed to that action's started, performed and canceled notifications.
//
// Add ignores none and a listener already recorded; Remove unsubscribes a recorded listener; Clear
// unsubscribes them all. A listener that is an engine object (a component) is bound to its life: once
// it is destroyed its methods are skipped, never called. Any other listener must be removed before it
// goes.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/InputAction.h"

namespace Game::Character::Input {

template <class Listener>
class ActionCallbacks {
public:
    using Method = void (Listener::*)(const Engine::InputActionContext&);
    using Table = std::vector<std::pair<Engine::InputAction*, Method>>;

    ActionCallbacks() = default;
    ActionCallbacks(const ActionCallbacks&) = delete;
    ActionCallbacks& operator=(const ActionCallbacks&) = delete;
    ~ActionCallbacks() { Clear(); }

    void Add(Listener* listener, const Table& table) {
        if (!listener || Find(listener) != records_.end()) return;
        Record record{listener, {}};
        const auto* life = dynamic_cast<const Engine::Object*>(listener);
        for (const auto& entry : table) {
            Engine::InputAction* action = entry.first;
            if (!action) continue;
            const Method method = entry.second;
            auto call = [listener, method](const Engine::InputActionContext& c) { (listener->*method)(c); };
            for (auto* event : {&action->Started, &action->Performed, &action->Canceled})
                record.tokens.push_back({event, life ? event->Add(life, call) : event->Add(call)});
        }
        records_.push_back(std::move(record));
    }
    void Remove(Listener* listener) {
        auto it = Find(listener);
        if (it == records_.end()) return;
        Unsubscribe(*it);
        records_.erase(it);
    }
    void Clear() {
        for (auto& r : records_) Unsubscribe(r);
        records_.clear();
    }
    bool Contains(const Listener* listener) const {
        return std::any_of(records_.begin(), records_.end(), [&](const Record& r) { return r.listener == listener; });
    }

private:
    using ActionEvent = Engine::Event<const Engine::InputActionContext&>;
    struct Record {
        const Listener* listener;  // identity only: never called through after removal
        std::vector<std::pair<ActionEvent*, Engine::EventToken>> tokens;
    };
    typename std::vector<Record>::iterator Find(const Listener* listener) {
        return std::find_if(records_.begin(), records_.end(), [&](const Record& r) { return r.listener == listener; });
    }
    static void Unsubscribe(Record& r) {
        for (auto& [event, token] : r.tokens) event->Remove(token);
    }
    std::vector<Record> records_;
};

}  // namespace Game::Character::Input
