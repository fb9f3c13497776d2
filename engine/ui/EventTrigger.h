#pragma once
// A component that turns pointer events on its object into calls: a list of entries, each a kind of
// pointer event and the calls to run for it. It can be added and destroyed at run time.
//
// It receives every kind of pointer event (it stands in the bubbling path like any handler); an event
// runs the calls of every entry of its kind, in list order. The entries matched are taken when the
// event arrives: calls may add or remove entries, or destroy the trigger, without disturbing the walk.
// A copy (template instantiation) copies the entries with their wired calls.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class EventTrigger : public Component,
                     public IPointerClickHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    using Callback = ResponseList<PointerData&>;

    struct Entry {
        PointerEventKind eventID = PointerEventKind::Click;
        std::shared_ptr<Callback> callback = std::make_shared<Callback>();

        Entry() = default;
        explicit Entry(PointerEventKind kind) : eventID(kind) {}
        Entry(const Entry& other) : eventID(other.eventID), callback(std::make_shared<Callback>(*other.callback)) {}
        Entry& operator=(const Entry& other) {
            if (this != &other) {
                eventID = other.eventID;
                callback = std::make_shared<Callback>(*other.callback);
            }
            return *this;
        }
        Entry(Entry&&) = default;
        Entry& operator=(Entry&&) = default;
    };

    std::vector<Entry> triggers;

    // Appends an entry of the kind and gives its calls.
    Callback& AddEntry(PointerEventKind kind);
    // The number of entries of the kind.
    int EntryCount(PointerEventKind kind) const;

    void OnPointerClick(PointerData& data) override { Execute(PointerEventKind::Click, data); }
    void OnPointerDown(PointerData& data) override { Execute(PointerEventKind::Down, data); }
    void OnPointerUp(PointerData& data) override { Execute(PointerEventKind::Up, data); }
    void OnPointerEnter(PointerData& data) override { Execute(PointerEventKind::Enter, data); }
    void OnPointerExit(PointerData& data) override { Execute(PointerEventKind::Exit, data); }
    void OnBeginDrag(PointerData& data) override { Execute(PointerEventKind::BeginDrag, data); }
    void OnDrag(PointerData& data) override { Execute(PointerEventKind::Drag, data); }
    void OnEndDrag(PointerData& data) override { Execute(PointerEventKind::EndDrag, data); }
    void OnDrop(PointerData& data) override { Execute(PointerEventKind::Drop, data); }

private:
    void Execute(PointerEventKind kind, PointerData& data);
};

}  // namespace Engine
