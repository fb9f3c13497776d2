#include "engine/ui/EventTrigger.h"

namespace Engine {

EventTrigger::Callback& EventTrigger::AddEntry(PointerEventKind kind) {
    triggers.emplace_back(kind);
    return *triggers.back().callback;
}

int EventTrigger::EntryCount(PointerEventKind kind) const {
    int n = 0;
    for (const Entry& e : triggers)
        if (e.eventID == kind) ++n;
    return n;
}

void EventTrigger::Execute(PointerEventKind kind, PointerData& data) {
    // The calls are held for the walk: an entry removed (or the trigger destroyed) meanwhile still
    // finishes the event it began.
    std::vector<std::shared_ptr<Callback>> due;
    for (const Entry& e : triggers)
        if (e.eventID == kind && e.callback) due.push_back(e.callback);
    for (const auto& callback : due) callback->Invoke(data);
}

}  // namespace Engine
